#include "core/names/GameSounds.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Trail.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "fishtank/catalogue/CharacterArt.h"
#include "run/camera/CameraController.h"
#include "run/entities/Facing.h"
#include "run/flow/GameController.h"
#include "run/player/Player.h"
#include "run/settings/GlobalSettings.h"
#include "ui/hud/HUD.h"

void Player::SetNewArt(const CharacterArt& newArtObj) {
    if (artContainer) artContainer->Owner().Destroy();
    // It wakes at the top of the scene, since the fish itself may be switched off.
    artContainer = Scene::Copy(newArtObj);
    artContainer->Owner().SetParent(&Owner(), Keep::Local);
    Init();
}

void Player::Init() {
    InitArt();
    scale = Vec3One * Progression(0).scale;
    // The level is left as it is, so a form chosen after a run is sized for that run's last level until the next one.
    WearArtOf(0);
    rotator->SetLocalScale(scale);
    ShowFirstView();
    ApplyEvoBuffs();
    Sound::UnpauseCategory(GameSoundCategory::Move);
}

void Player::InitArt() {
    HUD::instance->UpdateFishIcons(*artContainer);
    HUD::instance->UpdateFishIcon(0, 1);
    defaultCamOrtho = Progression(0).cameraOrthoSize;
}

void Player::StartAsFry(Vec3 startScale) {
    WearArtOf(0);
    scale = startScale;
    rotator->SetAngles({});
    rotator->SetLocalScale(scale);
    trailRend->SetWidthMultiplier(targetTrailRendScale);
    ShowFirstView();
}

void Player::ShowFirstView() {
    const GameProgressionSettings& first = Progression(0);
    CameraController::instance->SetCurrentOrtho(first.cameraOrthoSize);
    if (first.skyboxOverride) GameController::instance->ForceUpdateSkybox(first.skyboxOverride);
}

void Player::WearArtOf(int artLevel) {
    // The new model carries on from the old one's wake, and the old one is left as it was authored.
    const float width = trailRend ? trailRend->WidthMultiplier() : 1;
    if (rotator) rotator->SetActive(false);
    if (trailRend) trailRend->SetWidthMultiplier(defaultTrailRendererWidth);

    const ArtObject& art = artContainer->GetLevel(artLevel);
    art.artGO->SetActive(true);
    rotator = art.characterRotator;
    m_anim = art.characterAnimator;
    trailRend = art.characterTrail;

    const GameProgressionSettings& settings = Progression(level);
    targetScale = Vec3One * settings.scale;
    defaultTrailRendererWidth = trailRend->WidthMultiplier();
    targetTrailRendScale = defaultTrailRendererWidth * settings.scale;
    trailRend->SetWidthMultiplier(width);

    CameraController::instance->SetTargetOrtho(settings.cameraOrthoSize);
    cameraShakeMod = settings.cameraOrthoSize / defaultCamOrtho;
    col->SetSize(art.colliderRect.Size() * settings.scale);
    col->SetOffset(art.colliderRect.Min());

    currentTrailLevel = artLevel;
    OnLevelUp.Raise();
}

void Player::GrowAndFace(float dt) {
    if (m_currentState != PlayerStates::Dead && currentTrailLevel == level) {
        const float step = scaleSpeed * dt;
        scale = MoveToward(scale, targetScale, step);
        trailRend->SetWidthMultiplier(MoveToward(trailRend->WidthMultiplier(), targetTrailRendScale, step));
    }
    if (velocity != Vec2()) rotator->SetLocalAngles({0, 0, velocity.Heading()});
    rotator->SetLocalScale(UprightScale(scale, rotator->LocalAngles().z));
}
