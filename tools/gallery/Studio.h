#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/host/OffscreenContext.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gallery/Sheet.h"

/// Something to draw, and what to write under it.
struct Subject {
    /// A model, labelled with its entry.
    static Subject Model(const std::string& name);

    std::string label;
    engine::Template model;
    /// For an effect: how high above the floor it starts, and how fast it travels along +z.
    float height = 0;
    float speed = 0;
};

/// How the pictures of a sheet are taken.
struct Look {
    /// The angle of the game's camera.
    static constexpr engine::Vec2 GAME_VIEW{225, 35.264f};
    static constexpr int LARGEST_CELL = 1024;

    /// The camera's yaw and pitch.
    engine::Vec2 view = GAME_VIEW;
    /// The side of a picture, in pixels.
    int cell = 200;
    int columns = 8;
    /// Half the height of a picture in world units; at 0 each subject fills its own.
    float size = 0;
    /// A sky's material; empty for a clear morning.
    std::string sky;
    /// The colour of the floor under subjects that bring no ground; at alpha 0 there is none.
    engine::Color floor = engine::Color::FromHex(0xdce7f5);
};

/// An empty scene with a camera, in which things are set up one at a time and drawn by the game's renderer.
class Studio {
public:
    explicit Studio(std::string folder);

    /// Each of these writes one sheet, NAME.png. This one has a picture of each subject, and prints their triangles.
    void Stills(const std::string& name, const std::vector<Subject>& subjects, const Look& look);
    /// A row of poses for each clip of each subject; without `clips`, for all that the subject has.
    void ClipStrips(const std::string& name, const std::vector<Subject>& subjects,
                    const std::vector<std::string>& clips, const Look& look);
    /// A row of poses for each subject's default clip.
    void DefaultClipStrips(const std::string& name, const std::vector<Subject>& subjects, const Look& look);
    /// A row of moments for each effect.
    void EffectStrips(const std::string& name, const std::vector<Subject>& subjects, const Look& look);

    void Save(const Sheet& sheet, const std::string& name) const { sheet.Save(m_Folder + '/' + name + ".png"); }

private:
    engine::Object& SetUp(const Subject& subject, const Look& look);
    void AddClipStrip(Sheet& sheet, engine::Object& model, const std::string& clip, const Look& look);
    /// Grows `outline` to hold what the camera would see of the model.
    void Include(const engine::Object& model, engine::Rect& outline) const;
    void Frame(const engine::Rect& outline, const Look& look);
    engine::Texture Shoot(const std::string& label, const Look& look);

    std::string m_Folder;
    engine::TemporaryFolder m_DataFolder;
    engine::Engine m_Engine;
    engine::OffscreenContext m_Context;
    engine::Renderer m_Renderer;
    engine::Ref<engine::Object> m_Stage;
    engine::Ref<engine::Camera> m_Camera;
};
