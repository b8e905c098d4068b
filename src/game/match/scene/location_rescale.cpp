#include "engine/render/model_renderer.h"
#include "engine/scene/component.h"

namespace nebrix {

/// Marks a piece of scenery that the MeshCombiner above it takes in.
class IsCombinedMesh final : public engine::Component {
public:
    engine::ModelRenderer& getMeshRenderer() const { return node().Require<engine::ModelRenderer>(); }
};

/// Has the ModelRenderer on its node draw all the marked scenery below it as one model.
class MeshCombiner final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("autoSetMaterial", _autoSetMaterial); }

    /// The pieces are taken in this node's own space, so the location may stand and turn as it likes.
    void CombineMesh() {
        const auto meshes = node().GetAllInChildren<IsCombinedMesh>();
        if (meshes.empty()) return;
        std::vector<engine::Model::Piece> pieces;
        for (const IsCombinedMesh* mesh : meshes) {
            pieces.push_back(mesh->getMeshRenderer().PieceIn(node()));
            mesh->getMeshRenderer().SetEnabled(false);
        }
        auto& renderer = node().Require<engine::ModelRenderer>();
        if (_autoSetMaterial) renderer.SetMaterial(meshes.front()->getMeshRenderer().material());
        renderer.SetModel(engine::Model::Merge(pieces));
        renderer.SetEnabled(true);
    }

private:
    bool _autoSetMaterial = true;
};

/// On a location's root: combines its scenery shortly after the scene starts, and then gives it its scale.
class LocationRescale final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("scale", _scale).Range(0);
        fields.Operation("Rescale", this, &LocationRescale::Rescale);
    }

    void Rescale() {
        node().SetLocalScale(engine::Vec3(_scale));
        node().SetPosition(node().position() * engine::Vec3(1, 1, 0));
    }

private:
    static constexpr float kCombineDelay = 0.5f;

    void OnStart() override { StartRoutine(Combine()); }

    engine::Routine Combine() {
        co_await engine::RealSeconds(kCombineDelay);
        for (MeshCombiner* combiner : node().GetAllInChildren<MeshCombiner>()) combiner->CombineMesh();
        if (node().localScale() != engine::Vec3(_scale)) node().SetLocalScale(engine::Vec3(_scale));
    }

    float _scale = 1;
};

ENGINE_COMPONENT(IsCombinedMesh);
ENGINE_COMPONENT(MeshCombiner);
ENGINE_COMPONENT(LocationRescale);

}  // namespace nebrix
