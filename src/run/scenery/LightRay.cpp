/*
 * Builds the shaft once, at the start, as a four-cornered mesh on a child object, shading from
 * startCol to endCol.
 */
#include "run/scenery/LightRay.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshDrawable.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"

void LightRay::Describe(TypeInfo<LightRay>& type) {
    type.Field("rayHeight", &LightRay::rayHeight);
    type.Field("rayWidth", &LightRay::rayWidth);
    type.Field("rayDirection", &LightRay::rayDirection);
    type.Field("startCol", &LightRay::startCol);
    type.Field("endCol", &LightRay::endCol);
    type.Field("lightShaftMat", &LightRay::lightShaftMat);
    type.Field("instancedMat", &LightRay::instancedMat);
}

void LightRay::OnStart() {
    auto& shaft = Scene::Create("Shaft", &Owner()).Add<MeshDrawable>();
    shaft.SetMaterial(lightShaftMat);
    if (instancedMat) shaft.OwnMaterial();

    const Vec3 across(rayWidth, 0, 0), down = rayDirection * rayHeight;
    Mesh& mesh = shaft.GetMesh();
    // The uvs and colors follow this order of corners. Width 2, height 10 and direction (0, -1, 0)
    // give (0, 0), (2, 0), (0, -10) and (2, -10).
    mesh.vertices = {Vec3(), across, down, down + across};
    mesh.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    mesh.colors = {startCol, startCol, endCol, endCol};
    mesh.triangles = {0, 1, 3, 3, 2, 0};
}
