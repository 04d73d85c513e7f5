/*
 * Lists the page's two turn events for reflection by name.
 */
#include "ui/pages/SwipePage.h"

#include "engine/reflect/TypeInfo.h"

void SwipePage::Describe(TypeInfo<SwipePage>& type) {
    type.Field("onCurrent", &SwipePage::onCurrent);
    type.Field("onLeft", &SwipePage::onLeft);
}
