/*
 * Shows a text, either fixed or translated from a term, through a text mesh that does the layout.
 * Measuring and drawing both go through one accessor, which first hands the mesh the label's
 * present state, so changed fields need no separate notice. Questions about other texts use a mesh
 * of their own.
 */
#include "engine/text/label.h"

#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/text/text_mesh.h"

namespace Engine {
namespace {

TextMesh::Frame FrameOf(const Label& label) {
    return {label.Self().LocalRect(), label.FontSize,    label.MinFontScale, label.Wraps,
            label.OneLineScale,       label.WrapsEvenly, label.Alignment,    label.VerticalAlignment};
}

}  // namespace

Label::Label() : _mesh(std::make_unique<TextMesh>()) {
    MarkKind(PartKinds::Label);
}

Label::~Label() = default;

const std::string& Label::Text() const {
    // A term is translated again only when the localization revision has moved on; a fixed text
    // has no term and skips this.
    if (!_term.empty() && _translatedAt != Localization::Revision()) {
        _text = Localization::Translate(_term);
        _translatedAt = Localization::Revision();
    }
    return _text;
}

void Label::SetText(std::string_view text) {
    _text = text;
    // Without this the next read could replace the fixed text by a translation.
    _term.clear();
}

void Label::SetTerm(std::string_view term) {
    _term = term;
    _text.clear();
    // Forgets the revision of the previous term, whose translation would otherwise seem current.
    _translatedAt = 0;
}

void Label::SetOutline(Engine::Color color, float width) {
    FontMaterial.Set(&Material::Values::OutlineColor, color).Set(&Material::Values::OutlineWidth, width);
}

float Label::PreferredWidth() const {
    return Mesh().PreferredWidth();
}

float Label::PreferredHeight() const {
    return Mesh().PreferredHeight();
}

float Label::FittedFontSize() const {
    return Mesh().FittedFontSize();
}

int Label::LineCount() const {
    return Mesh().LineCount();
}

bool Label::FitsItsRect() const {
    return Mesh().FitsArea();
}

Label::Fitting Label::FittingOf(std::string_view text) const {
    // A separate mesh leaves the label's own layout untouched.
    TextMesh probe;
    probe.Set(Prefix, std::string(text), Weight, FrameOf(*this));
    return {probe.FittedFontSize(), probe.FitsArea()};
}

float Label::PreferredWidthOf(std::string_view text) const {
    TextMesh probe;
    probe.Set(Prefix, std::string(text), Weight, FrameOf(*this));
    return probe.PreferredWidth();
}

float Label::Preferred(Axis axis) const {
    return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
}

void Label::Draw(DrawList& list, float alpha) {
    if (Color.A <= 0) return;
    list.SetTransform(Self().LocalToWorld());
    // The two alphas multiply: a colour at 0.8 under an alpha of 0.5 draws at 0.4.
    Mesh().Draw(list, FontMaterial, Color.WithAlpha(Color.A * alpha));
}

TextMesh& Label::Mesh() const {
    _mesh->Set(Prefix, Text(), Weight, FrameOf(*this));
    return *_mesh;
}

}  // namespace Engine
