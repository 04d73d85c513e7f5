#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Lets a button explain something in a popup.
class InfoButton : public Component {
public:
    static void Describe(TypeInfo<InfoButton>& type);

    void ShowInfo();

private:
    std::string heading;
    std::string body;
};
