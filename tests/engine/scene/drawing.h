#pragma once

#include <string>

#include "engine/render/canvas.h"
#include "engine/render/render_texture.h"

/// What the node hands to the renderer for an area of that size.
inline engine::Canvas canvasOf(engine::Node& node, engine::Size area = {480, 800}) {
    engine::Canvas canvas;
    canvas.begin(area, 1);
    node.visit(canvas, {});
    return canvas;
}

inline engine::Image rendered(engine::Node& node, int width, int height) {
    engine::RenderTexture target(width, height);
    target.draw(node);
    return target.read();
}

/// Pixels as letters, the rows from the top and parted by '/': r, g, b and w are solid, '.' is clear, '?' is any other.
namespace sketch {

inline const std::pair<char, engine::Color> inks[] = {
    {'r', {255, 0, 0}}, {'g', {0, 255, 0}}, {'b', {0, 0, 255}}, {'w', {255, 255, 255}}, {'.', {0, 0, 0, 0}}};

inline engine::Image toImage(const std::string& letters) {
    engine::Image image{static_cast<int>(std::min(letters.find('/'), letters.size()))};
    for (const char letter : letters) {
        for (const auto& [name, color] : inks) {
            if (name == letter) image.pixels.push_back(color);
        }
    }
    image.height = static_cast<int>(image.pixels.size()) / image.width;
    return image;
}

inline std::string of(engine::Node& node, int width, int height) {
    const engine::Image image = rendered(node, width, height);
    std::string letters;
    for (int y = 0; y < height; ++y) {
        if (y > 0) letters += '/';
        for (int x = 0; x < width; ++x) {
            letters += '?';
            for (const auto& [name, color] : inks) {
                if (image.at(x, y) == color) letters.back() = name;
            }
        }
    }
    return letters;
}

}  // namespace sketch

/// The text with the first `from` in it replaced, which must be there.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}
