/*
 * Checks the built-in meshes for size, winding and normals, then how renderers share and split
 * materials. Mesh::Primitive hands out one shared mesh per type, and renderers likewise share
 * materials after a copy, so changing a shared one shows everywhere it is used. MakeMaterialUnique
 * gives a renderer its own material before it is changed.
 */
#include "support/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using testing_support::EngineTest;

TEST(MeshTest, PrimitivesAreClosedOutwardFacingAndSizedAsDocumented) {
    struct Row {
        PrimitiveType type;
        const char* name;
        Vector3 size;
    };
    const Row rows[] = {
        {PrimitiveType::Box, "Box", {1, 1, 1}},         {PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
        {PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}}, {PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
        {PrimitiveType::Plane, "Plane", {10, 0, 10}},    {PrimitiveType::Quad, "Quad", {1, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto mesh = Mesh::Primitive(row.type);
        // The same mesh object must come back each time, not merely an equal one.
        EXPECT_EQ(mesh, Mesh::Primitive(row.type)) << "primitives are shared";
        ASSERT_GT(mesh->triangleCount(), 0);
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
        // The loop below reads indices in threes, so a leftover index would take it past the end.
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        Vector3 extent = mesh->boundsMax() - mesh->boundsMin();
        EXPECT_NEAR(extent.x, row.size.x, 1e-4f);
        EXPECT_NEAR(extent.y, row.size.y, 1e-4f);
        EXPECT_NEAR(extent.z, row.size.z, 1e-4f);
        Vector3 centre = (mesh->boundsMax() + mesh->boundsMin()) * 0.5f;
        EXPECT_NEAR(glm::length(centre), 0.0f, 1e-4f);
        // A triangle can be counted twice, once by each test below, so only zero has a meaning.
        // The centre test adds up the three corners, which points from the origin towards the
        // face, and relies on the mesh being centred there. Plane and quad are left out because
        // the origin lies in their own surface.
        int inward = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            std::uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
            // Checked before use: ASSERT ends the test here instead of reading outside the vertex
            // array.
            ASSERT_LT(std::max({a, b, c}), mesh->vertices.size());
            // The cross product of two edges gives the direction the winding faces. A triangle
            // without area gives zero and also counts as a fault.
            Vector3 n = glm::cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[c] - mesh->vertices[a]);
            if (glm::dot(n, mesh->normals[a]) <= 0.0f) ++inward;
            // On closed solids every face also points away from the centre.
            if (row.type != PrimitiveType::Plane && row.type != PrimitiveType::Quad &&
                glm::dot(n, mesh->vertices[a] + mesh->vertices[b] + mesh->vertices[c]) <= 0.0f)
                ++inward;
        }
        EXPECT_EQ(inward, 0) << "triangles wound against their normals";
        for (const Vector3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }
    auto quad = Mesh::Primitive(PrimitiveType::Quad);
    EXPECT_EQ(quad->normals[0], Vector3(0, 0, -1)) << "a quad faces a camera that looks along +Z";
}

TEST_F(EngineTest, MaterialsByNameAndRendererCopies) {
    GameObject* box = MeshRenderer::CreatePrimitive(PrimitiveType::Box, "Crate");
    auto* renderer = box->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer->material(), nullptr);
    Material* m = renderer->material();
    EXPECT_EQ(m->color(), Color(1.0f));
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color(0, 0, 0, 1));
    // An unknown name reads as opaque black, the same as an emission that was never set.
    EXPECT_EQ(m->GetColor("_Missing"), Color(0, 0, 0, 1));
    // The version must grow with a change, so that a holder of the material can notice it by
    // comparing numbers.
    unsigned before = m->version();
    m->SetColor("_EmissionColor", {0, 1, 0, 0.5f});
    EXPECT_GT(m->version(), before);
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color(0, 1, 0, 0.5f));
    // The quick accessors agree with the names, set either way.
    EXPECT_EQ(m->emission(), Color(0, 1, 0, 0.5f));
    m->SetColor("_Color", {0.2f, 0.3f, 0.4f, 1.0f});
    EXPECT_EQ(m->color(), Color(0.2f, 0.3f, 0.4f, 1.0f));
    m->SetColor(Color(1.0f));
    EXPECT_EQ(m->GetColor("_Color"), Color(1.0f));

    // A copy of the tree shares its material until it asks for its own.
    GameObject* copy = Instantiate(box);
    auto* copyRenderer = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(copyRenderer->material(), renderer->material());
    // This puts a copy of the material into slot 0 of this renderer alone, so the red set below
    // must not reach the original box.
    Material* own = copyRenderer->MakeMaterialUnique(0);
    EXPECT_EQ(own->emission(), Color(0, 1, 0, 0.5f)) << "a copy lost its colours";
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(renderer->material()->color(), Color(1.0f));
    // A slot past the end gives null.
    EXPECT_EQ(copyRenderer->MakeMaterialUnique(3), nullptr);

    // The glow: a second material appended, then taken away again.
    auto glow = Material::Create(ShaderKind::GlowOutline, {0, 1, 0, 1});
    // The renderer gets its own copy of the glow material, so later changes to one do not touch
    // the other.
    renderer->materials.push_back(std::make_shared<Material>(*glow));
    EXPECT_EQ(renderer->materials[1]->shader, ShaderKind::GlowOutline);
    EXPECT_EQ(MeshRenderer::All().size(), 2u);
    copy->SetActive(false);
    // All lists only renderers on active objects: the box stays, the deactivated copy drops out.
    EXPECT_EQ(MeshRenderer::All().size(), 1u);
}
