#pragma once

#include "engine/render/Texture.h"

/// Pictures of one size, laid out in rows.
class Sheet {
public:
    explicit Sheet(int columns) : m_Columns(columns) {}

    void Add(engine::Texture picture) { m_Pictures.push_back(std::move(picture)); }
    /// Writes a PNG, unless there are no pictures. Throws when it cannot.
    void Save(const std::string& path) const;

private:
    int m_Columns;
    std::vector<engine::Texture> m_Pictures;
};
