#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// UTF-8 text, centred on its position. It is laid out in design points, the same on every screen, and rasterised
/// at the screen's real scale.
class Label final : public Node {
public:
    /// White, left-aligned and unwrapped at first. A font that cannot be loaded is reported in the log.
    Label(std::string text, const std::string& fontFile, float fontSize);
    ~Label() override;

    const std::string& getString() const { return text; }
    void setString(std::string value);
    Color getTextColor() const { return textColor; }
    void setTextColor(Color value) { textColor = value; }
    float getFontSize() const { return fontSize; }

    /// Wraps the text at `width` and aligns it in the box. A side of 0 follows the text.
    void setDimensions(float width, float height = 0);
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical = TextVAlignment::Top);
    void enableOutline(Color color, float width);

    int getLineCount() const;
    /// What the text itself measures, which may be more than its box.
    Size getTextSize() const;
    /// Whether the font lacks one of the text's characters.
    bool hasMissingGlyph() const;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    struct Typeset;

    void layOut();
    void rasterise(float pixelScale);

    std::string text;
    std::shared_ptr<Font> font;
    float fontSize;
    Color textColor;
    Size dimensions;
    TextHAlignment horizontal = TextHAlignment::Left;
    TextVAlignment vertical = TextVAlignment::Top;
    Color outlineColor;
    float outlineWidth = 0;
    std::unique_ptr<Typeset> typeset;
};

}  // namespace engine
