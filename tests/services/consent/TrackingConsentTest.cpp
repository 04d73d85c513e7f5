/*
 * Asks for tracking consent, with or without a dialog that the tests confirm by hand, and checks
 * who is answered, when and with what. The ConsentDialog here only stores the confirm callback,
 * and Poll records each answer it gets, so a test can look at the state before and after the
 * confirmation.
 */
#include "engine/preferences/Preferences.h"
#include "services/consent/TrackingConsent.h"
#include "support/GameTest.h"

using namespace Quenvale::Privacy;

namespace {

struct ConsentDialog : Component, Quenvale::Interfaces::IConfirmationDialog {
    bool ShowDialog(std::function<void()> onConfirm, std::function<void()>) override {
        // Returning true without calling back leaves the request open until a test calls the
        // stored function.
        confirms.push_back(onConfirm);
        return true;
    }

    std::vector<std::function<void()>> confirms;
};

struct Consent : GameTest {
    void Poll() {
        TrackingConsent::Instance()->PollTrackingConsent([this](ConsentState state) { answers.push_back(state); });
    }

    std::vector<ConsentState> answers;
};

}  // namespace

TEST_F(Consent, PollsShareOneDialogAndItsAnswerIsKept) {
    Types::Add<ConsentDialog>();
    LoadObjects(R"({"Consent": {"TrackingConsent": {"inGamePrompt": "."}, "ConsentDialog": {}}})");
    const auto& confirms = At("Consent").Require<ConsentDialog>().confirms;
    Poll();
    Poll();
    Step(3);
    EXPECT_TRUE(answers.empty());
    confirms.at(0)();
    Step();
    // Asked after the answer is in, this poll is served from it, without a second dialog.
    Poll();
    EXPECT_EQ(answers, std::vector(3, ConsentState::Authorized));
    EXPECT_EQ(confirms.size(), 1u);
    EXPECT_EQ(Preferences::GetInt("QV_PRIV_CONSENT_RESULT"), 3);
}

TEST_F(Consent, ALinkToSomethingThatIsNoDialogLoadsAndCountsAsNone) {
    // The link finds its object, which has no dialog, and so consent is denied; a link to no
    // object at all fails the load.
    LoadObjects(R"({"Consent": {"TrackingConsent": {"inGamePrompt": "."}}})");
    Poll();
    EXPECT_EQ(answers, std::vector{ConsentState::Denied});
    EXPECT_EQ(Logged("unable to request tracking permission"), 1);
    EXPECT_THROW(LoadObjects(R"({"Lost": {"TrackingConsent": {"inGamePrompt": "Nowhere"}}})"), ContentError);
}

TEST_F(Consent, ACallbackThatPollsAgainIsAnsweredToo) {
    Types::Add<ConsentDialog>();
    LoadObjects(R"({"Consent": {"TrackingConsent": {"inGamePrompt": "."}, "ConsentDialog": {}}})");
    // This callback polls while answers are being given out, and the new poll must not be lost.
    // The outer callback records nothing, so the one answer is the inner poll's.
    TrackingConsent::Instance()->PollTrackingConsent([this](ConsentState) { Poll(); });
    At("Consent").Require<ConsentDialog>().confirms.at(0)();
    Step();
    EXPECT_EQ(answers, std::vector{ConsentState::Authorized});
}

TEST_F(Consent, WithoutADialogItIsDeniedAsSoonAsTheComponentIsEnabled) {
    LoadObjects(R"({"Consent": {"TrackingConsent": {"enabled": false}}})");
    Poll();
    EXPECT_TRUE(answers.empty());
    // Enabling answers the waiting poll at once, with no step between.
    TrackingConsent::Instance()->SetEnabled(true);
    EXPECT_EQ(answers, std::vector{ConsentState::Denied});
}
