#include <cstring>
#include <mutex>
#include <new>
#include <random>

#include "drive/photographer.h"
#include "engine/render/camera.h"
#include "engine/render/shader_program.h"
#include "engine/render/textures_ahead.h"
#include "engine/scene/loop.h"
#include "engine/tween/tween.h"
#include "engine/world/sprite_mask.h"
#include "engine/world/sprite_renderer.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
constexpr Rect Everything{{0, 0}, {60, 80}};

/// Noise, so that every level of detail differs from the next.
Sprite Noise(int side) {
    const auto texture = std::make_shared<Texture>(side, side);
    texture->Filter = TextureFilter::Mipmapped;
    std::uint32_t seed = 7;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            seed = seed * 1664525 + 1013904223;
            texture->SetPixel(x, y, Color::Bytes(seed >> 24, seed >> 16 & 255, seed >> 8 & 255));
        }
    }
    return Sprite({.Texture = texture, .Rect = {{0, 0}, {side, side}}});
}

Sprite Plain(Color color) {
    const auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, color);
    return Sprite::Create(texture, {0.5f, 0.5f}, 1);
}

}  // namespace

/// Draws for real, on a black screen of 60 by 80 pixels.
class RendererTest : public EngineTest {
protected:
    void SetUp() override { Open(60); }

    void Open(int windowWidth) {
        _photographer.reset();
        Screen::SetWindowSize(windowWidth, 80);
        _photographer.emplace();
        List.Reset(Screen::Width(), Screen::Height());
    }

    void OpenAside() {
        _photographer.reset();
        Engine::Renderer::WarmUp warmUp;
        // The video starts beside this thread too: the opening lets it go on while the video cannot start yet.
        std::unique_lock starting(Platform::Window::StartingLock());
        Platform::Window::Opening opening(Platform::Window::Kind::Offscreen, Screen::WindowWidth(), Screen::Height(),
                                          [&warmUp] { warmUp.Run(); });
        EXPECT_FALSE(opening.IsOpen());
        starting.unlock();
        _photographer.emplace(opening.Take(), warmUp);
    }

    /// The colours at some window pixels, as initials: black, blue, green, cyan, red, magenta, yellow, white.
    std::string ColorsAt(std::initializer_list<Vector2Int> points) {
        const TexturePtr picture = Photograph();
        std::string initials;
        for (const Vector2Int point : points) {
            const Color color = picture->GetPixel(point.x, point.y);
            initials += "kbgcrmyw"[(color.R > 0.5f) * 4 + (color.G > 0.5f) * 2 + (color.B > 0.5f)];
        }
        return initials;
    }

    void Mask(const Rect& area, bool inverted) {
        List.BeginMask();
        List.AddSprite(nullptr, area, Color::Clear());
        List.UseMask(inverted);
    }

    DrawList List;

    TexturePtr Photograph() { return _photographer->Photograph(List); }
    Engine::Renderer& Renderer() { return _photographer->Renderer(); }

private:
    std::optional<Drive::Photographer> _photographer;
};

TEST_F(RendererTest, SeveralTexturesShareACallAndFollowTheirChanges) {
    const Sprite sprites[] = {Plain(Red), Plain(Green), Plain(Blue), Plain({1, 1, 0}), Plain({0, 1, 1})};
    for (int index = 0; index < 5; ++index) List.AddSprite(sprites[index], {{index * 10, 0}, {10, 10}}, Color::White());
    List.SetMaterial(Material::Additive());
    List.AddSprite(sprites[2], {{0, 5}, {10, 5}}, Color::White());
    EXPECT_EQ(List.Calls().size(), 2u);
    EXPECT_EQ(ColorsAt({{5, 2}, {15, 2}, {25, 2}, {35, 2}, {45, 2}, {5, 7}}), "rgbycm");

    const std::size_t before = List.Fingerprint();
    sprites[1].Texture()->SetPixel(0, 0, Color::White());
    EXPECT_NE(List.Fingerprint(), before);
    EXPECT_EQ(ColorsAt({{15, 2}}), "w");
}

// A call is drawn a texture at a time when its textures come in few stretches or in long ones, and all at once when
// they come in many short ones.
TEST_F(RendererTest, FourTexturesInOneCallLandInTheirPlacesHoweverTheyAlternate) {
    const Sprite sprites[] = {Plain(Red), Plain(Green), Plain(Blue), Plain({1, 1, 0})};
    for (const int stretch : {1, 2, 4, 5}) {
        List.Reset(Screen::Width(), Screen::Height());
        std::string expected;
        std::vector<Vector2Int> points;
        // Four rows of twenty: from 16 to 80 stretches.
        for (int index = 0; index < 80; ++index) {
            const int which = index / stretch % 4;
            const Vector2Int place{index % 20 * 3, index / 20 * 20};
            List.AddSprite(sprites[which], {place, {3, 10}}, Color::White());
            expected += "rgby"[which];
            points.push_back(place + Vector2Int(1, 5));
        }
        EXPECT_EQ(List.Calls().size(), 1u);
        std::string drawn;
        for (const Vector2Int point : points) drawn += ColorsAt({point});
        EXPECT_EQ(drawn, expected) << "stretches of " << stretch;
    }
}

TEST_F(RendererTest, MasksNestInvertAndLeaveNothingBehind) {
    Mask({{0, 0}, {20, 80}}, true);
    Mask({{0, 0}, {60, 40}}, false);
    List.AddSprite(nullptr, Everything, Red);
    List.EndMask();
    Mask({{0, 60}, {60, 20}}, false);
    List.AddSprite(nullptr, Everything, Green);
    List.EndMask();
    List.EndMask();
    List.AddSprite(nullptr, {{0, 0}, {5, 5}}, Blue);
    EXPECT_EQ(ColorsAt({{10, 20}, {40, 20}, {40, 50}, {40, 70}, {10, 70}, {2, 2}}), "krkgkb");
}

// A frame faded over the next shows its background and its shapes at that share, its masks still cutting them.
TEST_F(RendererTest, AFadedFrameLiesOverTheNextWithItsBackgroundAndItsMasks) {
    DrawList old;
    old.Reset(Screen::Width(), Screen::Height());
    old.Background = Blue;
    old.BeginMask();
    old.AddSprite(nullptr, {{0, 0}, {30, 80}}, Color::Clear());
    old.UseMask();
    old.AddSprite(nullptr, Everything, Red);
    old.EndMask();
    for (const float alpha : {0.0f, 0.25f, 1.0f}) {
        SCOPED_TRACE(alpha);
        List.Reset(Screen::Width(), Screen::Height());
        List.Background = Green;
        List.AddSprite(nullptr, {{0, 0}, {60, 10}}, Blue);
        List.AppendFaded(old, alpha);
        const TexturePtr picture = Photograph();
        const Color masked = picture->GetPixel(10, 40);
        const Color beside = picture->GetPixel(50, 40);
        const Color under = picture->GetPixel(50, 5);
        constexpr float Near = 0.02f;
        EXPECT_NEAR(masked.R, alpha, Near) << "the old frame's shape inside its mask";
        EXPECT_NEAR(masked.G, (1 - alpha) * (1 - alpha), Near) << "over the new frame, through the old background";
        EXPECT_NEAR(beside.R, 0, Near) << "and none outside the mask";
        EXPECT_NEAR(beside.B, alpha, Near) << "the old background";
        EXPECT_NEAR(beside.G, 1 - alpha, Near) << "over the new one";
        EXPECT_NEAR(under.B, 1, Near) << "the new frame's own shapes under both";
        EXPECT_NEAR(under.G, 0, Near);
    }
}

TEST_F(RendererTest, ARotatedClipCutsInsideAnUprightOneBetweenSideBars) {
    Open(100);
    List.PushClip({{0, 0}, {60, 40}});
    List.SetTransform(Affine::From({30, 40}, 45, {1, 1}));
    List.PushClip(Rect::Around({0, 0}, {30, 30}));
    List.SetTransform({});
    List.AddSprite(nullptr, Everything, Red);
    EXPECT_EQ(ColorsAt({{50, 22}, {36, 26}, {50, 45}, {67, 38}}), "rkkr");
}

TEST_F(RendererTest, ASlicedSpriteKeepsItsBordersAndItsWayUp) {
    const auto texture = std::make_shared<Texture>(3, 3);
    texture->Filter = TextureFilter::Point;
    texture->SetPixel(0, 0, Red);
    texture->SetPixel(1, 1, Green);
    texture->SetPixel(2, 2, Blue);
    List.AddSlicedSprite(Sprite({.Texture = texture, .Rect = {{0, 0}, {3, 3}}, .Border = {1, 1, 1, 1}}), Everything,
                         Color::White(), 5);
    EXPECT_EQ(ColorsAt({{4, 4}, {5, 4}, {5, 5}, {54, 74}, {55, 75}}), "rkggb");
}

TEST_F(RendererTest, EffectsFollowTheirProperties) {
    const Sprite red = Plain(Red);
    const std::pair<Material, const char*> cases[] = {
        {Material::Grey(), "ww"},
        {Material::Grey().SetFloat("_TintAmount", 0), "rr"},
        {Material::Silhouette().SetColor("_Color", Blue), "bb"},
        {Material::Silhouette().SetFloat("_GradientAmount", 1), "yy"},
        {Material::Wipe().SetFloat("_DiagonalAmount", 0.5f), "rk"},
        {Material::Wipe().SetFloat("_DiagonalAmount", 0.5f).SetFloat("_InvertReveal", 1), "kr"},
        {Material::Frost(), "kk"},
        {Material::Frost().SetFloat("_EffectMult", 1), "rk"},
        {Material::Rays().SetFloat("_Rays", 2), "kk"},
        {Material::Rays().SetFloat("_Rays", 2).SetFloat("_Angle", 0.5f), "kr"},
    };
    for (const auto& [material, expected] : cases) {
        List.Reset(60, 80);
        List.SetMaterial(material, Everything);
        List.AddSprite(red, Everything, Color::White());
        EXPECT_EQ(ColorsAt({{1, 78}, {35, 30}}), expected) << "shader " << static_cast<int>(material.Shader);
    }
}

// Copies share their values until one of them changes its own.
TEST_F(RendererTest, AChangedCopyOfAMaterialLeavesTheOriginalAsItWas) {
    const Material wipe = Material::Wipe().SetFloat("_DiagonalAmount", 0.5f);
    Material copy = wipe;
    copy.SetFloat("_InvertReveal", 1).Set(&Material::Values::DiagonalAmount, 0.25f);
    EXPECT_EQ(wipe.Properties().InvertReveal, 0);
    EXPECT_EQ(wipe.Properties().DiagonalAmount, 0.5f);
    EXPECT_NE(copy, wipe);
    EXPECT_EQ(Material::Wipe().SetFloat("_DiagonalAmount", 0.5f), wipe) << "equal values, held apart";
    EXPECT_NE(Material::Frost(), Material::Wipe());
}

// A picture greyed on a white card stands off the white: its white and its pale parts a shade below it, so that a
// lemon keeps its shape, and its dark parts darker still, so that its inner lines show.
TEST_F(RendererTest, APictureGreyedOnWhiteStandsOffTheWhiteAndKeepsItsShading) {
    List.Reset(60, 80);
    List.SetMaterial(Material::GreyOnWhite(), Everything);
    const Sprite shades[] = {Plain(Color::White()), Plain(Color::Hex(0xFFE066)), Plain(Color::Hex(0x6B3E26))};
    for (int i = 0; i < 3; ++i) List.AddSprite(shades[i], {{20.0f * i, 0}, {20, 80}}, Color::White());
    const TexturePtr picture = Photograph();
    const auto lightness = [&](int x) {
        const Color color = picture->GetPixel(x, 40);
        return 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
    };
    const float white = lightness(10), pale = lightness(30), dark = lightness(50);
    EXPECT_LT(white, 0.9f) << "white in the picture stays off the card's white";
    EXPECT_LT(pale, white);
    EXPECT_LT(dark, pale - 0.05f) << "the picture's light and dark still show";
    EXPECT_GT(dark, 0.4f) << "grey, not black";
}

// A silhouette hides a picture's colours but keeps a faint shading of its light and dark, so that its inner lines show.
TEST_F(RendererTest, ASilhouetteKeepsAFaintShadingOfThePicture) {
    const Sprite white = Plain(Color::White()), black = Plain(Color::Black());
    List.Reset(60, 80);
    List.SetMaterial(Material::Silhouette(), Everything);
    List.AddSprite(white, {{0, 0}, {30, 80}}, Color::White());
    List.AddSprite(black, {{30, 0}, {30, 80}}, Color::White());
    const TexturePtr picture = Photograph();
    const Color light = picture->GetPixel(15, 40), dark = picture->GetPixel(45, 40);
    for (const Color& shade : {light, dark}) {
        EXPECT_GT(shade.B, shade.R) << "both take the silhouette's own tint";
        EXPECT_GT(shade.B, 0.6f) << "and stay a light shade of it";
    }
    EXPECT_GT(light.B - dark.B, 0.1f) << "the picture's dark parts stay a little darker";
}

TEST_F(RendererTest, TheWorldIsDrawnByOrderThroughTheCameraAndItsMasks) {
    Camera& camera = Node::Create("Camera").SetPosition({100, 0}).Add<Camera>();
    camera.OrthographicSize = 4;
    camera.BackgroundColor = Color::Black();
    const auto square = [](Color color, float size, int order) -> SpriteRenderer& {
        SpriteRenderer& renderer =
            Node::Create("Square").SetPosition({100, 0}).SetLocalScale(size).Add<SpriteRenderer>();
        renderer.SetSprite(Plain(color));
        renderer.SortingOrder = order;
        return renderer;
    };
    SpriteRenderer& small = square(Red, 2, 1);
    SpriteRenderer& large = square(Green, 4, 0);
    const auto look = [&] {
        Drawable::DrawAll(List);
        return ColorsAt({{30, 40}, {45, 40}, {15, 40}, {55, 40}});
    };
    EXPECT_EQ(look(), "rggk");

    large.SortingOrder = 2;
    large.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Node::Create("Mask").SetPosition(camera.ScreenToWorldPoint({45, 40})).Add<SpriteMask>().Sprite = Sprite::White();
    EXPECT_EQ(look(), "rgkk");

    small.SetActive(false);
    EXPECT_EQ(look(), "kgkk");
    small.SetActive(true);
    large.Self().Destroy();
    Loop::Frame();
    EXPECT_EQ(look(), "rkkk");
}

// A screen that comes in through the ground of the one before never shows with it: the old picture fades into its
// ground while it is held, however soon it is let go, and the new screen comes out of that ground; with no fade, the
// change is a cut.
TEST_F(RendererTest, AScreenThatComesThroughTheGroundNeverShowsWithTheOneBefore) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 4;
    camera.BackgroundColor = Blue;
    const auto screen = [](Color color) -> SpriteRenderer& {
        SpriteRenderer& renderer = Node::Create("Screen").SetLocalScale(20).Add<SpriteRenderer>();
        renderer.SetSprite(Plain(color));
        return renderer;
    };
    for (const float released : {0.0f, 0.3f}) {
        SCOPED_TRACE(released);
        SpriteRenderer& old = screen(Red);
        Loop::Frame();
        constexpr float Fade = 0.2f;
        Drawable::HoldPicture(0.4f, Fade, Drawable::Handover::ThroughGround);
        old.Self().Destroy();
        SpriteRenderer& next = screen(Green);
        float red = 1, green = 0, shown = 0;
        bool grounded = false;
        for (float passed = 0; passed < released + 2 * Fade + 0.1f; passed += Loop::FrameSeconds) {
            if (passed >= released) Drawable::ReleasePicture();
            Drawable::DrawAll(List);
            const Color color = Photograph()->GetPixel(30, 40);
            EXPECT_FALSE(color.R > 0.02f && color.G > 0.02f) << "both screens at once, after " << passed << " s";
            EXPECT_LE(color.R, red + 0.01f) << "the old screen comes back";
            EXPECT_GE(color.G, green - 0.01f) << "the new one fades again";
            if (color.G > 0.02f && shown == 0) shown = passed;
            grounded = grounded || (color.R < 0.02f && color.G < 0.02f && color.B > 0.98f);
            red = color.R;
            green = color.G;
            Loop::Frame();
        }
        EXPECT_TRUE(grounded) << "the way leads through the ground";
        EXPECT_GE(shown, std::max(released, Fade) - 0.02f) << "the new screen shows before the old has gone";
        EXPECT_NEAR(green, 1, 0.01f);
        next.Self().Destroy();
        Loop::Frame();
    }

    // Without a fade it is a cut: the old screen stands whole until the new one is let go.
    SpriteRenderer& old = screen(Red);
    Loop::Frame();
    Drawable::HoldPicture(0.4f, 0, Drawable::Handover::ThroughGround);
    old.Self().Destroy();
    screen(Green);
    Loop::Run(0.2f);
    Drawable::DrawAll(List);
    EXPECT_EQ(ColorsAt({{30, 40}}), "r");
    Drawable::ReleasePicture();
    Drawable::DrawAll(List);
    EXPECT_EQ(ColorsAt({{30, 40}}), "g");
}

// A held picture keeps the textures that its frame asked for ahead, as it keeps those it draws: the renderer reads them
// after every frame in which the picture stands, though the screen that asked for them has gone with its pictures.
TEST_F(RendererTest, AHeldPictureKeepsTheTexturesItsFrameAskedForAhead) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 4;
    auto texture = std::make_shared<Texture>(8, 8, [] { return Texture::Bytes(8 * 8 * 4, 255); });
    const std::weak_ptr<Texture> watched = texture;
    Node& asking = Node::Create("Asking");
    asking.Add<TexturesAhead>().Textures.Add(std::move(texture));
    Loop::Frame();
    Drawable::HoldPicture(0.4f, 0.2f, Drawable::Handover::ThroughGround);
    asking.Destroy();
    Loop::Frame();
    for (int frame = 0; frame < 3; ++frame) {
        List.Reset(Screen::Width(), Screen::Height());
        Drawable::DrawAll(List);
        ASSERT_FALSE(watched.expired()) << "a texture the held frame lists ahead was let go, frame " << frame;
        Photograph();
        Renderer().UploadAhead(List);
        Loop::Frame();
    }
    Drawable::ReleasePicture();
    Loop::Run(0.5f);
    List.Reset(Screen::Width(), Screen::Height());
    Drawable::DrawAll(List);
    EXPECT_TRUE(watched.expired()) << "kept after the picture has gone";
}

// A frame draws each shown drawable once, whatever the last frame left: here one between the others has gone and the
// last has moved in the order.
TEST_F(RendererTest, EachDrawableIsDrawnOnceAfterOthersGoOrMove) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 4;
    std::vector<SpriteRenderer*> squares;
    for (int order = 0; order < 3; ++order) {
        SpriteRenderer& square = Node::Create("Square").Add<SpriteRenderer>();
        square.SetSprite(Plain(Red));
        square.SortingOrder = order;
        squares.push_back(&square);
    }
    Drawable::DrawAll(List);
    EXPECT_EQ(List.Vertices().size(), 12u);

    squares[1]->Self().Destroy();
    Loop::Frame();
    squares[2]->SortingOrder = 3;
    Drawable::DrawAll(List);
    EXPECT_EQ(List.Vertices().size(), 8u);
    Drawable::DrawAll(List);
    EXPECT_EQ(List.Vertices().size(), 8u) << "and again in the frame after";
}

// Frames in which nothing has moved in the order are drawn as the last one stood; one that comes after a drawable has
// moved, been hidden or been made, at the front, in the middle or at the back, is drawn in the new order all the same,
// each drawable once.
TEST_F(RendererTest, AFrameAfterSteadyOnesShowsWhatMovedInTheOrder) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 4;
    const auto square = [](Color color, int order) -> SpriteRenderer& {
        SpriteRenderer& renderer = Node::Create("Square").SetLocalScale(4).Add<SpriteRenderer>();
        renderer.SetSprite(Plain(color));
        renderer.SortingOrder = order;
        return renderer;
    };
    SpriteRenderer& red = square(Red, 0);
    SpriteRenderer& green = square(Green, 1);
    SpriteRenderer& blue = square(Blue, 2);
    const auto look = [&] {
        Drawable::DrawAll(List);
        return ColorsAt({{30, 40}}) + std::to_string(List.Vertices().size() / 4);
    };
    EXPECT_EQ(look(), "b3");
    EXPECT_EQ(look(), "b3") << "a steady frame";

    blue.SortingOrder = -1;
    EXPECT_EQ(look(), "g3") << "the last moved to the front";
    EXPECT_EQ(look(), "g3");
    red.SortingOrder = 5;
    EXPECT_EQ(look(), "r3") << "the first moved to the back";
    green.SetEnabled(false);
    EXPECT_EQ(look(), "r2") << "one in the middle hidden";
    red.SortingOrder = 0;
    EXPECT_EQ(look(), "r2") << "moved, and still last";
    green.SetEnabled(true);
    EXPECT_EQ(look(), "g3") << "shown again in its place";
    square(Blue, 1).Self().SetLocalScale(1);
    EXPECT_EQ(look(), "b4") << "made in a place that others hold";
}

// Steady frames keep the drawables listed as they stood, those that have gone too until a walk drops them: the walk
// passes over one whose node has been freed without reading any of it, which the sanitizers' build checks.
TEST_F(RendererTest, AWalkPassesOverDrawablesWhoseNodesHaveGone) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 4;
    std::vector<Node*> squares;
    for (int order = 0; order < 24; ++order) {
        SpriteRenderer& square = Node::Create("Square").Add<SpriteRenderer>();
        square.SetSprite(Plain(Red));
        square.SortingOrder = order;
        squares.push_back(&square.Self());
    }
    Drawable::DrawAll(List);
    Drawable::DrawAll(List);
    for (int gone = 10; gone < 24; gone += 2) squares[gone]->Destroy();
    Loop::Frame();
    Drawable::DrawAll(List);
    EXPECT_EQ(List.Vertices().size(), 17u * 4);
    Drawable::DrawAll(List);
    EXPECT_EQ(List.Vertices().size(), 17u * 4) << "and in the frame after";
}

// A drawable known to lie off the screen is passed by unread, and each way it can come into view brings it in that very
// frame: its own move, a parent's, the camera's, another parent, being switched on, and a change of its picture, size
// or flip. Over many random frames each list is the one that drawing every shown drawable in order gives, and a frame
// in which nothing has changed visits none that lies away from the screen.
TEST_F(RendererTest, WhatMovesIntoViewIsDrawnInThatFrameAndWhatLiesOutOfItIsNotVisited) {
    class Counted final : public SpriteRenderer {
    public:
        int Visits = 0;
        void Draw(DrawList& list) override {
            ++Visits;
            SpriteRenderer::Draw(list);
        }
    };
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 4;
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto somewhere = [&] { return Vector2(uniform(-14, 14), uniform(-14, 14)); };

    std::vector<Node*> groups;
    for (int group = 0; group < 6; ++group)
        groups.push_back(&Node::Create("Group").SetLocalPosition(somewhere() / 2.0f));
    const Sprite pictures[] = {Plain(Red), Plain(Green), Noise(8)};
    std::vector<Counted*> sprites;
    for (int index = 0; index < 80; ++index) {
        Counted& sprite = groups[pick(groups.size())]->AddChild("Sprite").SetLocalPosition(somewhere()).Add<Counted>();
        sprite.SetSprite(pictures[pick(3)]);
        sprite.SetDrawMode(index % 3 == 0 ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple);
        sprite.SetSize({uniform(0.5f, 3), uniform(0.5f, 3)});
        sprite.SortingOrder = index % 5;
        sprites.push_back(&sprite);
    }

    const auto plainWalk = [&] {
        DrawList plain;
        plain.Reset(Screen::Width(), Screen::Height());
        plain.Background = camera.BackgroundColor;
        std::vector<Counted*> shown;
        for (Counted* sprite : sprites) {
            if (sprite->IsActiveAndEnabled()) shown.push_back(sprite);
        }
        std::ranges::sort(shown, {}, &Drawable::Order);
        for (Counted* sprite : shown) {
            plain.BeginObject(camera.WorldToScreen());
            sprite->Draw(plain);
        }
        return plain.Fingerprint();
    };
    // Whether some of the sprite's reach comes within a few pixels of the screen.
    const auto isNearTheScreen = [&](const Counted& sprite) {
        const Rect reach = *sprite.Reach();
        const Affine toScreen = camera.WorldToScreen() * sprite.Self().LocalToWorld();
        Vector2 low(INFINITY), high(-INFINITY);
        for (const Vector2 corner :
             {reach.Min, reach.Max(), Vector2(reach.Min.x, reach.Max().y), Vector2(reach.Max().x, reach.Min.y)}) {
            low = glm::min(low, toScreen.Point(corner));
            high = glm::max(high, toScreen.Point(corner));
        }
        const Rect near{{-8, -8}, {Screen::Width() + 16.0f, Screen::Height() + 16.0f}};
        return near.Overlaps({low, high - low});
    };
    const std::function<void()> changes[] = {
        [&] { sprites[pick(sprites.size())]->Self().SetLocalPosition(somewhere()); },
        [&] { groups[pick(groups.size())]->SetLocalPosition(somewhere() / 2.0f); },
        [&] { groups[pick(groups.size())]->SetLocalRotation(uniform(0, 360)).SetLocalScale(uniform(0.5f, 2)); },
        [&] { camera.Self().SetLocalPosition(somewhere() / 2.0f).SetLocalRotation(uniform(-20, 20)); },
        [&] { camera.OrthographicSize = uniform(2, 8); },
        [&] { sprites[pick(sprites.size())]->Self().SetParent(groups[pick(groups.size())]); },
        [&] {
            Counted& sprite = *sprites[pick(sprites.size())];
            sprite.SetEnabled(!sprite.Enabled());
        },
        [&] {
            Node& group = *groups[pick(groups.size())];
            group.SetActive(!group.ActiveSelf());
        },
        [&] { sprites[pick(sprites.size())]->SetSprite(pictures[pick(3)]); },
        [&] { sprites[pick(sprites.size())]->SetSize({uniform(0.5f, 12), uniform(0.5f, 12)}); },
        [&] {
            Counted& sprite = *sprites[pick(sprites.size())];
            sprite.SetFlipX(!sprite.FlipX());
            sprite.SetFlipY(pick(2) == 0);
        },
    };

    int passedBy = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        for (std::size_t change = pick(4); change-- > 0;) changes[pick(std::size(changes))]();
        Drawable::DrawAll(List);
        ASSERT_EQ(List.Fingerprint(), plainWalk()) << "frame " << frame;
        if (frame % 4 != 3) continue;

        // What has just changed is looked at again in the next frame; from the one after, only what is in view.
        Drawable::DrawAll(List);
        for (Counted* sprite : sprites) sprite->Visits = 0;
        Drawable::DrawAll(List);
        for (const Counted* sprite : sprites) {
            if (sprite->Visits == 0) ++passedBy;
            if (sprite->Visits > 0) ASSERT_TRUE(isNearTheScreen(*sprite)) << "frame " << frame;
        }
        ASSERT_EQ(List.Fingerprint(), plainWalk()) << "the steady frame after " << frame;
    }
    EXPECT_GT(passedBy, 300 * 40) << "most lie off the screen, and are passed by";
}

// Making room for one more drawable drops those hidden and moves the rest down: one passed by off the screen must still
// hear of its next move, or it would stay passed by once it had come into view.
TEST_F(RendererTest, ASpritePassedByComesIntoViewAfterTheListHasMadeRoomForAnother) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 4;
    SpriteRenderer& hidden = Node::Create("Hidden").Add<SpriteRenderer>();
    hidden.SetSprite(Plain(Red));
    SpriteRenderer& away = Node::Create("Away").SetPosition({100, 0}).Add<SpriteRenderer>();
    away.SetSprite(Plain(Green));
    for (int frame = 0; frame < 3; ++frame) Drawable::DrawAll(List);
    ASSERT_EQ(List.Vertices().size(), 4u);

    hidden.SetEnabled(false);
    // The list is full, so the one made now finds it without the hidden one.
    Node::Create("Made").SetPosition({-100, 0}).Add<SpriteRenderer>().SetSprite(Plain(Blue));
    away.Self().SetPosition({0, 0});
    for (int frame = 0; frame < 3; ++frame) {
        Drawable::DrawAll(List);
        EXPECT_EQ(List.Vertices().size(), 4u) << "frame " << frame;
    }
}

// A picture held with a fade fades out with the screen under it, which began a fade of that length as the picture was
// held: let go within the first half of it, the picture is gone in the very frame where a tween of that fade started
// beside the hold ends. Held longer, it fades out over a whole fade of its own from its release.
TEST_F(RendererTest, AHeldPictureFadesOutWithTheFadeBegunAsItWasHeld) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 4;
    Node::Create("Square").Add<SpriteRenderer>().SetSprite(Plain(Red));
    Drawable::DrawAll(List);
    const std::size_t live = List.Vertices().size();
    const auto isFading = [&] {
        Drawable::DrawAll(List);
        return List.Vertices().size() > live;
    };
    constexpr float Fade = 18 * Loop::FrameSeconds;
    struct Case {
        int HeldFrames;
        int FadingFramesAfterRelease;
    };
    for (const Case& held : {Case{0, 17}, Case{2, 15}, Case{9, 8}, Case{10, 17}, Case{40, 17}}) {
        const Tween beside = Tweens::Value(nullptr, 0, 1, Fade, [](float) {}).SetEase(Ease::Linear).SetUnscaled();
        Drawable::HoldPicture(10, Fade);
        for (int frame = 0; frame < held.HeldFrames; ++frame) Loop::Frame();
        Drawable::ReleasePicture();
        int fading = 0;
        for (Loop::Frame(); isFading() && fading < 60; Loop::Frame()) ++fading;
        EXPECT_EQ(fading, held.FadingFramesAfterRelease) << "held for " << held.HeldFrames << " frames";
        if (held.HeldFrames <= 9) EXPECT_FALSE(beside.IsActive()) << "the fade begun beside it is over too";
        for (int frame = 0; frame < 20; ++frame) Loop::Frame();
    }
}

// A drawable made late, in a place set aside, stands among the ties of its order where it would have stood had it been
// made then, and the place that it took on being made goes to the next one made.
TEST_F(RendererTest, ADrawableMadeInAPlaceSetAsideIsOrderedAsIfMadeThen) {
    const auto make = []() -> SpriteRenderer& { return Node::Create("Sprite").Add<SpriteRenderer>(); };
    const SpriteRenderer& before = make();
    const std::uint64_t place = Drawable::SetAsidePlaces(1);
    const SpriteRenderer& after = make();
    SpriteRenderer& late = make();
    late.TakePlace(place);
    EXPECT_LT(before.Order(), late.Order());
    EXPECT_LT(late.Order(), after.Order());
    EXPECT_EQ(make().Order().Sequence, after.Order().Sequence + 1);
}

// A world sprite is left out of the list only when none of it reaches into the view, as it is placed: flipped, a
// sprite whose pivot is on its left edge lies on the other side of its node.
TEST_F(RendererTest, AWorldSpriteIsLeftOutOnlyWhenNoneOfItIsInView) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 4;  // the screen's right edge is 3 units from its middle
    camera.BackgroundColor = Color::Black();
    const auto red = std::make_shared<Texture>(1, 1);
    red->SetPixel(0, 0, Red);
    SpriteRenderer& renderer = Node::Create("Sprite").Add<SpriteRenderer>();
    renderer.SetSprite(Sprite::Create(red, {0, 0.5f}, 1));
    struct Case {
        float X;
        bool Flipped;
        float Rotation;
        std::size_t Vertices;
        const char* AtRightEdge;  // above and below the middle
    };
    for (const Case& test :
         {Case{3.5f, false, 0, 0, "kk"}, Case{3.5f, true, 0, 4, "rr"}, Case{2.9f, false, 0, 4, "rr"},
          Case{3.5f, false, 180, 4, "rr"}, Case{3.4f, false, 90, 4, "kr"}, Case{3.55f, false, 90, 0, "kk"}}) {
        renderer.Self().SetPosition({test.X, 0}).SetLocalRotation(test.Rotation);
        renderer.SetFlipX(test.Flipped);
        Drawable::DrawAll(List);
        EXPECT_EQ(List.Vertices().size(), test.Vertices) << test.X << (test.Flipped ? " flipped" : "");
        EXPECT_EQ(ColorsAt({{59, 37}, {59, 43}}), test.AtRightEdge) << test.X << (test.Flipped ? " flipped" : "");
    }

    // In the middle of the view, scaled to nothing along either axis through its parent, it covers no pixel.
    Node& parent = Node::Create("Parent");
    renderer.Self().SetParent(parent);
    renderer.Self().SetPosition({0, 0}).SetLocalRotation(0);
    renderer.SetFlipX(false);
    for (const auto [scale, vertices] : {std::pair{Vector2(0, 1), 0u}, {Vector2(1, 0), 0u}, {Vector2(0.01f, 1), 4u}}) {
        parent.SetLocalScale(scale);
        Drawable::DrawAll(List);
        EXPECT_EQ(List.Vertices().size(), vertices) << scale.x << " by " << scale.y;
    }
}

// Kept over the screens, a sprite is drawn through the view that it was seen by, wherever the camera goes after it,
// in the frames that move nothing else too; put back, it is left out where the camera no longer sees it.
TEST_F(RendererTest, ASpriteKeptOverTheScreensStillDrawsAfterTheCameraLeaves) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 4;
    camera.BackgroundColor = Color::Black();
    SpriteRenderer& square = Node::Create("Square").Add<SpriteRenderer>();
    square.SetSprite(Plain(Red));
    // Steady frames, in which the square's reach comes to be kept.
    for (int frame = 0; frame < 3; ++frame) Drawable::DrawAll(List);
    ASSERT_EQ(ColorsAt({{30, 40}}), "r");

    square.DrawOverScreens(camera.WorldToScreen(), 5);
    camera.Self().SetPosition({1000, 0});
    for (int frame = 0; frame < 3; ++frame) {
        Drawable::DrawAll(List);
        EXPECT_EQ(ColorsAt({{30, 40}}), "r") << "frame " << frame;
    }
    square.ReturnToWorld();
    for (int frame = 0; frame < 2; ++frame) {
        Drawable::DrawAll(List);
        EXPECT_EQ(List.Vertices().size(), 0u) << "frame " << frame;
    }
}

// An interface's quad is listed as the two triangles that the same corners make as a mesh, however it is coloured,
// turned, textured or swept by an effect.
TEST_F(RendererTest, AQuadIsListedAsTheMeshOfItsCorners) {
    const Sprite noise = Noise(64);
    const auto corner = [](Vector2 position, Vector2 uv, Color color) { return MeshVertex{position, uv, color}; };
    struct Case {
        const char* Name;
        const Texture* Texture;
        Material Effect;
        std::array<Color, 4> Colors;
    };
    const Color half{1, 0.5f, 0.25f, 0.5f};
    for (const Case& test : {Case{"one colour", nullptr, {}, {half, half, half, half}},
                             Case{"four colours", nullptr, {}, {Red, Green, Blue, half}},
                             Case{"mipmapped", noise.Texture().get(), {}, {half, half, half, half}},
                             Case{"effect", noise.Texture().get(), Material::Wipe(), {Red, Red, Red, Red}}}) {
        const std::array corners{corner({2, 3}, {0, 1}, test.Colors[0]), corner({40, 5}, {1, 1}, test.Colors[1]),
                                 corner({38, 30}, {1, 0}, test.Colors[2]), corner({-20, 45}, {0, 0}, test.Colors[3])};
        constexpr std::uint16_t triangles[] = {0, 1, 2, 0, 2, 3};
        DrawList quad, mesh;
        for (DrawList* list : {&quad, &mesh}) {
            list->Reset(Screen::Width(), Screen::Height());
            list->SetTransform(Affine::From({5, 10}, 20, {0.5f, 1.5f}));
            list->SetMaterial(test.Effect, {{0, 0}, {40, 30}});
        }
        quad.AddQuad(test.Texture, corners);
        mesh.AddMesh(test.Texture, corners, triangles);
        EXPECT_EQ(quad.Fingerprint(), mesh.Fingerprint()) << test.Name;
        ASSERT_EQ(quad.Calls().size(), mesh.Calls().size()) << test.Name;
        EXPECT_EQ(quad.Calls().back().TexelsPerPixel, mesh.Calls().back().TexelsPerPixel) << test.Name;
    }
}

// Copies of a sprite listed together are what each drawn alone would list, its detail and what lies just outside a
// clip included; one flattened or out of sight adds nothing, and so does one given a clear colour of its own.
TEST_F(RendererTest, ASpriteUnderManyPlacementsIsListedAsEachPlacementAlone) {
    const Sprite noise = Noise(64);
    const Sprite red = Plain(Red);
    // The sprites are 0.64 units wide: drawn at 6 pixels, at 1, flattened, far out, turned, just right of the clip
    // of the third case, and half out of the screen.
    const std::vector<Affine> placements{Affine::From({10, 12}, 0, {10, 10}), Affine::From({30, 40}, 0, {2, 2}),
                                         Affine::From({20, 30}, 0, {0, 15}),  Affine::From({500, 30}, 0, {10, 10}),
                                         Affine::From({25, 70}, 30, {5, 15}), Affine::From({44, 30}, 0, {5, 5}),
                                         Affine::From({59, 79}, 0, {20, 20})};
    // A colour for each copy, the third seen of them clear.
    const std::vector<Color> each{{1, 0.5f, 0.25f, 0.5f}, Color::White(), Red,  {0, 1, 0, 0.75f},
                                  Color::Clear(),         Blue,           Green};
    struct Case {
        const char* Name;
        const Sprite* Shown;
        Color Tint;
        bool Clipped;
        // When set, a colour for each copy in place of the tint.
        const std::vector<Color>* Tints = nullptr;
    };
    for (const Case& test :
         {Case{"mipmapped", &noise, {1, 0.5f, 0.25f, 0.5f}, false}, Case{"plain", &red, Color::White(), false},
          Case{"in a clip", &noise, Color::White(), true}, Case{"unseen", &noise, Color::Clear(), false},
          Case{"a colour each", &noise, {}, false, &each}, Case{"a colour each in a clip", &noise, {}, true, &each}}) {
        DrawList together, alone;
        for (DrawList* list : {&together, &alone}) {
            list->Reset(Screen::Width(), Screen::Height());
            // Something before them, so that the sprite's texture finds its slot after another's.
            list->AddSprite(red, {{0, 0}, {2, 2}}, Color::White());
            if (test.Clipped) list->PushClip({{0, 0}, {40, 60}});
        }
        if (test.Tints) {
            together.AddSprites(*test.Shown, placements, *test.Tints);
        } else {
            together.AddSprites(*test.Shown, placements, test.Tint);
        }
        for (std::size_t copy = 0; copy < placements.size(); ++copy) {
            const Color tint = test.Tints ? (*test.Tints)[copy] : test.Tint;
            SpriteRenderer::DrawSimple(alone, placements[copy], *test.Shown, tint, {});
        }
        ASSERT_EQ(together.Vertices().size(), alone.Vertices().size()) << test.Name;
        EXPECT_EQ(std::memcmp(together.Vertices().data(), alone.Vertices().data(), alone.Vertices().size_bytes()), 0)
            << test.Name;
        EXPECT_EQ(together.Fingerprint(), alone.Fingerprint()) << test.Name;
        ASSERT_EQ(together.Calls().size(), alone.Calls().size()) << test.Name;
        for (std::size_t call = 0; call < alone.Calls().size(); ++call)
            EXPECT_EQ(together.Calls()[call].TexelsPerPixel, alone.Calls()[call].TexelsPerPixel) << test.Name;
        ASSERT_EQ(together.Upcoming().size(), alone.Upcoming().size()) << test.Name;
        EXPECT_EQ(alone.Upcoming().empty(), !test.Clipped) << test.Name;
        for (std::size_t index = 0; index < alone.Upcoming().size(); ++index)
            EXPECT_EQ(together.Upcoming()[index].TexelsPerPixel, alone.Upcoming()[index].TexelsPerPixel) << test.Name;
    }
}

// A cell of an image is the quad of its four corners in every way that the rasteriser and the uploads ahead see:
// upright, mirrored, turned or skewed, mipmapped, plain in its coarser levels, swept by an effect, or left out just
// outside a clip.
TEST_F(RendererTest, ACellIsListedAsTheQuadOfItsCorners) {
    const Sprite noise = Noise(64);
    struct Case {
        const char* Name;
        const Texture* Texture;
        Material Effect;
        Vector2 Low, High;
        int PlainLevels;
        bool Clipped;
    };
    const Texture* mipmapped = noise.Texture().get();
    // A skew may lean one axis alone and leave the other upright.
    const std::pair<const char*, Affine> placements[] = {{"turned", Affine::From({5, 10}, 20, {0.5f, 1.5f})},
                                                         {"upright", Affine::From({5, 10}, 0, {0.5f, 1.5f})},
                                                         {"mirrored", Affine::From({35, 10}, 0, {-0.5f, 1.5f})},
                                                         {"leaning sideways", {{0.5f, 0}, {0.3f, 1.5f}, {5, 10}}},
                                                         {"leaning up", {{0.5f, 0.2f}, {0, 1.5f}, {5, 10}}}};
    for (const auto& [turn, placement] : placements) {
        for (const Case& test : {Case{"plain", nullptr, {}, {2, 3}, {40, 30}, 0, false},
                                 Case{"mipmapped", mipmapped, {}, {-3.3f, 1.7f}, {27.1f, 19.9f}, 0, false},
                                 Case{"plain levels", mipmapped, {}, {2, 3}, {40, 30}, 2, false},
                                 Case{"effect", mipmapped, Material::Wipe(), {2, 3}, {40, 30}, 0, false},
                                 Case{"inside a clip", mipmapped, {}, {2, 3}, {9, 8}, 0, true},
                                 Case{"just outside a clip", mipmapped, {}, {2, 23}, {9, 26}, 0, true},
                                 Case{"out of sight", mipmapped, {}, {200, 3}, {240, 30}, 0, false}}) {
            const std::string name = std::string(turn) + ", " + test.Name;
            const Color color{1, 0.5f, 0.25f, 0.5f};
            const Vector2 uvLow{0.1f, 0.9f}, uvHigh{0.8f, 0.2f};
            const std::array corners{MeshVertex{test.Low, uvLow, color},
                                     MeshVertex{{test.High.x, test.Low.y}, {uvHigh.x, uvLow.y}, color},
                                     MeshVertex{test.High, uvHigh, color},
                                     MeshVertex{{test.Low.x, test.High.y}, {uvLow.x, uvHigh.y}, color}};
            DrawList cell, quad;
            for (DrawList* list : {&cell, &quad}) {
                list->Reset(Screen::Width(), Screen::Height());
                list->SetTransform(placement);
                if (test.Clipped) list->PushClip({{0, 0}, {20, 20}});
                list->SetMaterial(test.Effect, {{0, 0}, {40, 30}});
            }
            cell.AddCell(test.Texture, test.Low, test.High, uvLow, uvHigh, color, test.PlainLevels);
            quad.AddQuad(test.Texture, corners, test.PlainLevels);
            EXPECT_EQ(cell.Fingerprint(), quad.Fingerprint()) << name;
            ASSERT_EQ(cell.Calls().size(), quad.Calls().size()) << name;
            // The cell reckons its detail from its rectangle, the quad from its triangles: the same but for rounding,
            // far finer than the margin by which a level is chosen.
            const auto expectSameDetail = [&](float fromCell, float fromQuad) {
                if (std::isinf(fromQuad)) {
                    EXPECT_EQ(fromCell, fromQuad) << name;
                } else {
                    EXPECT_NEAR(fromCell, fromQuad, fromQuad * 1e-5f) << name;
                }
            };
            for (std::size_t call = 0; call < cell.Calls().size(); ++call) {
                for (int slot = 0; slot < DrawList::TexturesPerCall; ++slot)
                    expectSameDetail(cell.Calls()[call].TexelsPerPixel[slot], quad.Calls()[call].TexelsPerPixel[slot]);
            }
            ASSERT_EQ(cell.Upcoming().size(), quad.Upcoming().size()) << name;
            for (std::size_t index = 0; index < cell.Upcoming().size(); ++index)
                expectSameDetail(cell.Upcoming()[index].TexelsPerPixel, quad.Upcoming()[index].TexelsPerPixel);
        }
    }
}

// The nine cells of a sliced image, listed together, are the cells listed one by one: a column of no width left out,
// the centre plain in its coarser levels, and the cells that a clip cuts off noted as upcoming, however it is placed.
TEST_F(RendererTest, ASlicedImageListsEachOfItsCellsAsACellAlone) {
    const Sprite noise = Noise(64);
    const Texture* mipmapped = noise.Texture().get();
    const std::array<Vector2, 4> stops{Vector2{-6, 2}, Vector2{4, 10}, Vector2{4, 24}, Vector2{30, 40}};
    const std::array<Vector2, 4> uvs{Vector2{0, 1}, Vector2{0.25f, 0.75f}, Vector2{0.75f, 0.25f}, Vector2{1, 0}};
    const Color color{0.2f, 0.6f, 1, 0.75f};
    const Affine upright = Affine::From({5, 10}, 0, {1.25f, 1.5f});
    for (const auto& [name, placement] :
         {std::pair{"upright", upright}, std::pair{"mirrored", Affine::From({45, 82}, 0, {-1.25f, -1.5f})},
          std::pair{"turned", Affine::From({5, 10}, 8, {1.25f, 1.5f})}}) {
        DrawList together, alone;
        for (DrawList* list : {&together, &alone}) {
            list->Reset(Screen::Width(), Screen::Height());
            list->SetTransform(upright);
            list->PushClip({{-10, 0}, {40, 20}});
            list->SetTransform(placement);
        }
        together.AddSlices(mipmapped, stops, uvs, color, 2);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                if (stops[column + 1].x <= stops[column].x) continue;
                alone.AddCell(mipmapped, {stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y},
                              {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}, color,
                              row == 1 && column == 1 ? 2 : 0);
            }
        }
        ASSERT_FALSE(together.Vertices().empty()) << name;
        EXPECT_EQ(together.Fingerprint(), alone.Fingerprint()) << name;
        ASSERT_EQ(together.Calls().size(), alone.Calls().size()) << name;
        for (std::size_t call = 0; call < together.Calls().size(); ++call)
            EXPECT_EQ(together.Calls()[call].TexelsPerPixel, alone.Calls()[call].TexelsPerPixel) << name;
        ASSERT_EQ(together.Upcoming().size(), alone.Upcoming().size()) << name;
        EXPECT_FALSE(together.Upcoming().empty()) << name;
        for (std::size_t index = 0; index < together.Upcoming().size(); ++index)
            EXPECT_EQ(together.Upcoming()[index].TexelsPerPixel, alone.Upcoming()[index].TexelsPerPixel) << name;
    }
}

// A list keeps its memory from frame to frame; what an earlier frame wrote there, glyphs included, leaves no trace in
// the next one.
TEST_F(RendererTest, AListFilledAgainIsTheListThatANewOneWouldBe) {
    const Texture atlas(8, 8);
    const GlyphQuad glyphs[] = {{{{0, 0}, {20, 20}}, {}, Red}, {{{20, 0}, {20, 20}}, {}, Green}};
    const Sprite red = Plain(Red);
    const auto nextFrame = [&](DrawList& list) {
        list.Reset(Screen::Width(), Screen::Height());
        list.AddSprite(red, {{0, 0}, {10, 10}}, Color::White());
        list.AddQuad(nullptr, {MeshVertex{{0, 20}, {0, 1}, Blue}, MeshVertex{{10, 20}, {1, 1}, Blue},
                               MeshVertex{{10, 30}, {1, 0}, Blue}, MeshVertex{{0, 30}, {0, 0}, Blue}});
        list.AddSprite(red, {{20, 0}, {10, 10}}, Color::White());
    };
    DrawList reused, fresh;
    reused.Reset(Screen::Width(), Screen::Height());
    for (int copy = 0; copy < 3; ++copy) reused.AddGlyphs(atlas, glyphs, Material::Text(), 20, 0.25f);
    ASSERT_FALSE(reused.Vertices().empty());
    nextFrame(reused);
    nextFrame(fresh);
    ASSERT_EQ(reused.Vertices().size(), fresh.Vertices().size());
    EXPECT_EQ(std::memcmp(reused.Vertices().data(), fresh.Vertices().data(), fresh.Vertices().size_bytes()), 0);
    EXPECT_TRUE(std::ranges::equal(reused.Indices(), fresh.Indices()));
    EXPECT_EQ(reused.Fingerprint(), fresh.Fingerprint());
}

// A label's glyphs are listed layer by layer as quads of their own would be, each with its edge and marked as a glyph:
// in their places, colours and slot, with their detail and in the same calls, and with a glyph that lies just outside a
// clip noted as upcoming. One of no opacity adds nothing to any layer, but for the shape of a mask. A label wholly out
// of a clip takes no slot, and one that comes after a call's last slot is taken opens the next call.
TEST_F(RendererTest, GlyphsAreListedAsQuadsOfTheirOwnWithTheirEdges) {
    const Sprite red = Plain(Red), green = Plain(Green), blue = Plain(Blue), white = Plain(Color::White());
    const Sprite noise = Noise(64);
    const Texture plainAtlas(8, 8);
    const GlyphQuad glyphs[] = {{{{2, 4}, {6, 9}}, {0, 0, 0.5f, 0.5f}, Red},
                                {{{9, 4}, {6, 9}}, {0.5f, 0, 1, 0.5f}, {0, 1, 0, 0.5f}},
                                {{{16, 4}, {6, 9}}, {0, 0.5f, 0.5f, 1}, Color::Clear()},
                                {{{30, 4}, {6, 9}}, {0.5f, 0.5f, 1, 1}, Blue}};
    Material style = Material::Text();
    style.Set(&Material::Values::UnderlayColor, Color{0, 0, 0, 0.5f})
        .Set(&Material::Values::UnderlayOffset, Vector2{0.1f, -0.1f})
        .Set(&Material::Values::OutlineColor, Color::White())
        .Set(&Material::Values::OutlineWidth, 0.1f);
    constexpr float EmSize = 20;
    const Color* layerColors[] = {&style.Properties().UnderlayColor, &style.Properties().OutlineColor, nullptr};
    const Vector2 offsets[] = {style.Properties().UnderlayOffset * EmSize, {0, 0}, {0, 0}};
    enum class Before { Nothing, Clip, FarClip, Mask, FourTextures };
    struct Case {
        const char* Name;
        const Texture* Atlas;
        Before Opened;
        std::size_t PerLayer;  // glyphs listed in each layer
        std::size_t Calls;
    };
    const Texture* const mipmapped = noise.Texture().get();
    for (const Case& test : {
             Case{"plain atlas", &plainAtlas, Before::Nothing, 3, 1},
             Case{"mipmapped atlas", mipmapped, Before::Nothing, 3, 1},
             Case{"in a clip", mipmapped, Before::Clip, 2, 2},
             Case{"out of a clip", mipmapped, Before::FarClip, 0, 1},
             Case{"the shape of a mask", mipmapped, Before::Mask, 4, 2},
             Case{"after a call's last slot", mipmapped, Before::FourTextures, 3, 2},
         }) {
        DrawList glyphList, quadList;
        for (DrawList* list : {&glyphList, &quadList}) {
            list->Reset(Screen::Width(), Screen::Height());
            // Something before them, so that the atlas finds its slot after another's.
            list->AddSprite(red, {{0, 0}, {2, 2}}, Color::White());
            if (test.Opened == Before::FourTextures) {
                for (const Sprite* other : {&green, &blue, &white}) list->AddSprite(*other, {{0, 0}, {2, 2}}, Blue);
            }
            list->SetTransform(Affine::From({2, 3}, 0, {1.5f, 1.5f}));
            if (test.Opened == Before::Clip) list->PushClip({{0, 0}, {28, 40}});
            if (test.Opened == Before::FarClip) list->PushClip({{0, 16}, {40, 10}});
            if (test.Opened == Before::Mask) list->BeginMask();
        }
        glyphList.AddGlyphs(*test.Atlas, glyphs, style, EmSize, 0.25f);
        quadList.SetMaterial({});
        for (std::size_t layer = 0; layer < 3; ++layer) {
            for (const GlyphQuad& glyph : glyphs) {
                const Color* color = layerColors[layer];
                const Color shade = color ? color->WithAlpha(color->A * glyph.Color.A) : glyph.Color;
                quadList.AddQuad(test.Atlas, {glyph.Area.Min + offsets[layer], glyph.Area.Size}, glyph.Uv, shade);
            }
        }
        const std::span<const DrawList::Vertex> listed = glyphList.Vertices(), expected = quadList.Vertices();
        const std::size_t first = test.Opened == Before::FourTextures ? 16 : 4, perLayer = test.PerLayer;
        ASSERT_EQ(listed.size(), expected.size()) << test.Name;
        ASSERT_EQ(listed.size(), first + 3 * perLayer * 4) << test.Name;
        for (std::size_t index = 0; index < listed.size(); ++index) {
            const DrawList::Vertex &vertex = listed[index], &quad = expected[index];
            EXPECT_EQ(vertex.Position, quad.Position) << test.Name << " vertex " << index;
            EXPECT_EQ(vertex.Uv, quad.Uv) << test.Name << " vertex " << index;
            EXPECT_EQ(vertex.Color, quad.Color) << test.Name << " vertex " << index;
            EXPECT_EQ(vertex.TextureSlot, quad.TextureSlot) << test.Name << " vertex " << index;
            EXPECT_EQ(vertex.IsGlyph, index < first ? 0 : 1) << test.Name << " vertex " << index;
            if (index < first) continue;
            EXPECT_EQ(vertex.Detail.y, 0) << test.Name << " vertex " << index;
            // Each layer's glyphs share one edge.
            const std::size_t layerStart = first + (index - first) / (4 * perLayer) * 4 * perLayer;
            EXPECT_EQ(vertex.Detail, listed[layerStart].Detail) << test.Name << " vertex " << index;
        }
        // The outline's edge lies further out than the face's.
        if (perLayer > 0) EXPECT_LT(listed[first + 4 * perLayer].Detail.x, listed.back().Detail.x) << test.Name;
        EXPECT_TRUE(std::ranges::equal(glyphList.Indices(), quadList.Indices())) << test.Name;
        ASSERT_EQ(glyphList.Calls().size(), test.Calls) << test.Name;
        ASSERT_EQ(quadList.Calls().size(), test.Calls) << test.Name;
        for (std::size_t index = 0; index < test.Calls; ++index) {
            const DrawList::Call &call = glyphList.Calls()[index], &quadCall = quadList.Calls()[index];
            EXPECT_EQ(call.Textures, quadCall.Textures) << test.Name << " call " << index;
            EXPECT_EQ(call.TextureCount, quadCall.TextureCount) << test.Name << " call " << index;
            EXPECT_EQ(call.TexelsPerPixel, quadCall.TexelsPerPixel) << test.Name << " call " << index;
            EXPECT_EQ(call.Scissor, quadCall.Scissor) << test.Name << " call " << index;
            EXPECT_EQ(call.Stencil, quadCall.Stencil) << test.Name << " call " << index;
            EXPECT_EQ(call.FirstIndex, quadCall.FirstIndex) << test.Name << " call " << index;
            EXPECT_EQ(call.IndexCount, quadCall.IndexCount) << test.Name << " call " << index;
        }
        if (test.Opened == Before::FarClip) EXPECT_EQ(glyphList.Calls().back().TextureCount, 1) << test.Name;
        if (test.Opened == Before::FourTextures) EXPECT_EQ(glyphList.Calls().back().Textures[0], test.Atlas);
        ASSERT_EQ(glyphList.Upcoming().size(), quadList.Upcoming().size()) << test.Name;
        EXPECT_EQ(glyphList.Upcoming().empty(), test.Opened != Before::Clip && test.Opened != Before::FarClip)
            << test.Name;
        for (std::size_t index = 0; index < quadList.Upcoming().size(); ++index) {
            EXPECT_EQ(glyphList.Upcoming()[index].Texture, quadList.Upcoming()[index].Texture) << test.Name;
            EXPECT_EQ(glyphList.Upcoming()[index].TexelsPerPixel, quadList.Upcoming()[index].TexelsPerPixel)
                << test.Name;
        }
    }
}

// A texture drawn small is uploaded without the levels of detail that are too fine to be seen, and comes out as it
// would with all of them; drawn larger later, it is uploaded again with more.
TEST_F(RendererTest, AMipmappedTextureIsHeldOnlyAsFineAsItIsDrawnAndLooksTheSame) {
    const Sprite noise = Noise(64);
    struct Case {
        float Side;
        float Angle;
        bool IsTrimmed;
    };
    const Case cases[] = {{6, 0, true},   {13, 15, true},  {22, 0, true},
                          {26, 0, false}, {30, 90, false}, {45, 45, false}};
    for (const auto [side, angle, isTrimmed] : cases) {
        const auto draw = [&](float size) {
            List.Reset(Screen::Width(), Screen::Height());
            List.SetTransform(Affine::From({30.3f, 40.6f}, angle, {1, 1}));
            List.AddSprite(noise, Rect::Around({0, 0}, {size, size * 0.9f}), Color::White());
            return Photograph()->Pixels();
        };
        Open(60);
        const Texture::Bytes small = draw(side);
        const std::size_t held = Renderer().TextureBytes();
        const Texture::Bytes large = draw(64);
        Open(60);
        EXPECT_TRUE(draw(64) == large) << side;
        const std::size_t whole = Renderer().TextureBytes();
        EXPECT_TRUE(draw(side) == small) << side;
        EXPECT_EQ(held < whole, isTrimmed) << side;
    }
}

// Small corners of 24 texels in 4 pixels need no level of detail finer than the third, so a centre that reads alike in
// the finer ones is drawn stretched from it as it was from the finest. One that does not read alike shows it.
TEST_F(RendererTest, ASlicedSpriteIsHeldNoFinerThanItsCornersNeedWhereItsStretchedCentreIsPlain) {
    const auto draw = [&](const TexturePtr& texture, int plainLevels) {
        Open(60);
        List.Reset(Screen::Width(), Screen::Height());
        const Sprite sliced({.Texture = texture,
                             .Rect = {{0, 0}, {64, 64}},
                             .Border = {24, 24, 24, 24},
                             .PlainCentreLevels = plainLevels});
        List.AddSlicedSprite(sliced, {{5, 5}, {50, 70}}, Color::White(), 1 / 6.0f);
        return std::pair(Photograph()->Pixels(), Renderer().TextureBytes());
    };
    const TexturePtr plain = Noise(64).Texture(), noisy = Noise(64).Texture();
    for (int y = 16; y < 48; ++y) {
        for (int x = 16; x < 48; ++x) plain->SetPixel(x, y, Green);
    }
    const auto [whole, wholeBytes] = draw(plain, 0);
    const auto [coarse, coarseBytes] = draw(plain, 2);
    EXPECT_TRUE(coarse == whole);
    EXPECT_EQ(wholeBytes, LevelsByteCount(64, 64, 4));
    EXPECT_EQ(coarseBytes, LevelsByteCount(16, 16, 4));
    EXPECT_FALSE(draw(noisy, 2).first == draw(noisy, 0).first);
}

TEST_F(RendererTest, ATextureAboutToScrollInIsUploadedAheadAsFineAsItWillBeDrawn) {
    const Sprite noise = Noise(64);
    List.PushClip({{0, 0}, {60, 40}});
    List.AddSprite(noise, {{10, 42}, {8, 8}}, Color::White());
    Photograph();
    EXPECT_EQ(Renderer().TextureBytes(), 0u);
    Renderer().UploadAhead(List);
    EXPECT_GT(Renderer().TextureBytes(), 0u);
    EXPECT_LT(Renderer().TextureBytes(), 64u * 64 * 4);
}

// Of one texture asked for again and again as a shape's cells scroll in, a need finer than the one before is still met.
TEST_F(RendererTest, ALaterFinerNeedOfATextureAboutToScrollInIsMet) {
    const Sprite noise = Noise(64);
    List.PushClip({{0, 0}, {60, 40}});
    List.AddSprite(noise, {{10, 42}, {4, 4}}, Color::White());
    List.AddSprite(noise, {{20, 42}, {16, 16}}, Color::White());
    List.AddSprite(noise, {{40, 42}, {4, 4}}, Color::White());
    Photograph();
    Renderer().UploadAhead(List);
    EXPECT_EQ(Renderer().TextureBytes(), LevelsByteCount(8, 8, 4)) << "uploaded as the first cell needs it";
    Photograph();
    Renderer().UploadAhead(List);
    EXPECT_EQ(Renderer().TextureBytes(), LevelsByteCount(32, 32, 4)) << "uploaded again as the second needs it";
}

// A screen to come asks for its pictures ahead: each is uploaded whole, one a frame, only once it has been made beside
// the frames so that no frame waits for it, and it is kept for as long as it is asked for, and a second more.
TEST_F(RendererTest, PicturesAskedForAheadAreUploadedOnceMadeOneAFrameAndKeptWhileAskedFor) {
    struct Made {
        TexturePtr Texture;
        std::shared_ptr<bool> IsDone = std::make_shared<bool>(false);
    };
    std::vector<Made> pictures(3);
    for (Made& made : pictures) {
        made.Texture = std::make_shared<Texture>(8, 8, [] { return Texture::Bytes(8 * 8 * 4, 255); });
        made.Texture->Filter = TextureFilter::Mipmapped;
        made.Texture->SetMadeElsewhere([isDone = made.IsDone] { return *isDone; });
    }
    const std::size_t whole = LevelsByteCount(8, 8, 4);
    const auto frame = [&](bool asks) {
        Loop::Frame();
        List.Reset(Screen::Width(), Screen::Height());
        if (asks) {
            for (const Made& made : pictures) List.AddAhead(*made.Texture);
        }
        Photograph();
        Renderer().UploadAhead(List);
        return Renderer().TextureBytes();
    };
    EXPECT_EQ(frame(true), 0u) << "none is made yet";
    *pictures[1].IsDone = *pictures[2].IsDone = true;
    EXPECT_EQ(frame(true), whole);
    EXPECT_EQ(frame(true), 2 * whole);
    EXPECT_EQ(frame(true), 2 * whole) << "the third is not made yet";
    for (int second = 0; second < 3; ++second) {
        Loop::Run(1);
        EXPECT_EQ(frame(true), 2 * whole) << "kept while asked for, after " << second + 1 << " s";
    }
    frame(false);
    Loop::Run(1.1f);
    EXPECT_EQ(frame(false), 0u) << "let go a second after the last ask";
}

// A screen that has been left gives its textures back once they have been out of sight for a second: in the first
// frame after that which leaves them out, or while the screen rests. What the last frame drew stays however long the
// screen rests.
TEST_F(RendererTest, TheTexturesOfAScreenThatWasLeftAreLetGo) {
    const Sprite left = Plain(Red), staying = Plain(Green);
    const auto draw = [&](std::initializer_list<const Sprite*> sprites) {
        Loop::Frame();
        List.Reset(Screen::Width(), Screen::Height());
        for (const Sprite* sprite : sprites) List.AddSprite(*sprite, {{0, 0}, {10, 10}}, Color::White());
        Photograph();
        return Renderer().TextureBytes();
    };
    const auto rest = [&](float seconds) {
        Loop::Run(seconds);
        Renderer().Rest();
        return Renderer().TextureBytes();
    };
    const std::size_t one = draw({&staying});
    const std::size_t both = draw({&left, &staying});
    ASSERT_GT(both, one);
    for (int frame = 0; frame < 50; ++frame) EXPECT_EQ(draw({&staying}), both) << "frame " << frame;
    Loop::Run(1);
    EXPECT_EQ(draw({&staying}), one) << "a second after the screen was left";

    EXPECT_EQ(rest(5), one) << "what the last frame drew stays while the screen rests";
    EXPECT_EQ(draw({&left}), one) << "the first frame after the rest leaves it out";

    EXPECT_EQ(draw({&left, &staying}), both);
    EXPECT_EQ(draw({&left}), both) << "left out for a frame";
    EXPECT_EQ(rest(0.5f), both) << "and half a second of rest";
    EXPECT_EQ(rest(0.6f), one) << "a second after it was left, as the screen rests";
}

// A program that a screen drew with is let go once the screen has been left for a second and the next one rests; the
// programs that the shown frame draws with stay, and one let go is made again when a frame needs it.
TEST_F(RendererTest, TheProgramsOfAScreenThatWasLeftAreLetGoAtRestAndMadeAgainWhenNeeded) {
    const Sprite red = Plain(Red);
    const auto draw = [&](const Material* material) {
        Loop::Frame();
        List.Reset(Screen::Width(), Screen::Height());
        if (material) List.SetMaterial(*material, Everything);
        List.AddSprite(red, Everything, Color::White());
        return ColorsAt({{1, 78}, {35, 30}});
    };
    const auto rest = [&](float seconds) {
        Loop::Run(seconds);
        Renderer().Rest();
        return Renderer().ProgramCount();
    };
    const Material wipe = Material::Wipe().SetFloat("_DiagonalAmount", 0.5f);
    EXPECT_EQ(draw(&wipe), "rk");
    EXPECT_EQ(draw(nullptr), "rr");
    const std::size_t both = Renderer().ProgramCount();
    EXPECT_EQ(rest(0.5f), both) << "half a second after the wipe was last drawn";
    EXPECT_EQ(rest(0.6f), both - 1) << "a second after it";
    EXPECT_EQ(rest(5), both - 1) << "what the shown frame draws with stays";
    EXPECT_EQ(draw(&wipe), "rk") << "made again";
    EXPECT_EQ(Renderer().ProgramCount(), both);
    EXPECT_EQ(rest(2), both - 1) << "the plain one, left out of the shown frame in turn";
    EXPECT_EQ(draw(nullptr), "rr");
}

// The driver's compiler is handed back once no program has been compiled for a second, and set up again for the next.
TEST_F(RendererTest, TheShaderCompilerIsHandedBackASecondAfterTheLastProgramAndServesTheNext) {
    const Sprite red = Plain(Red);
    const auto draw = [&](const Material& material) {
        Loop::Frame();
        List.Reset(Screen::Width(), Screen::Height());
        List.SetMaterial(material, Everything);
        List.AddSprite(red, Everything, Color::White());
        return ColorsAt({{1, 78}, {35, 30}});
    };
    EXPECT_EQ(draw(Material::Wipe().SetFloat("_DiagonalAmount", 0.5f)), "rk");
    EXPECT_TRUE(Renderer().HoldsCompiler());
    Loop::Run(0.9f);
    EXPECT_EQ(draw(Material::Wipe().SetFloat("_DiagonalAmount", 0.5f)), "rk");
    EXPECT_TRUE(Renderer().HoldsCompiler()) << "within a second of the last program";
    Loop::Run(0.2f);
    Renderer().Rest();
    EXPECT_FALSE(Renderer().HoldsCompiler()) << "a second after it, as the screen rests";
    EXPECT_EQ(draw(Material::Wipe().SetFloat("_DiagonalAmount", 0.5f)), "rk");
    EXPECT_FALSE(Renderer().HoldsCompiler()) << "a program already made needs no compiler";

    EXPECT_EQ(draw(Material::Frost().SetFloat("_EffectMult", 1)), "rk") << "a new program after the hand-back";
    EXPECT_TRUE(Renderer().HoldsCompiler());
    Loop::Run(1.1f);
    draw(Material::Frost().SetFloat("_EffectMult", 1));
    EXPECT_FALSE(Renderer().HoldsCompiler()) << "handed back after a drawn frame too";
}

// A launch takes the programs that an earlier one kept as the driver linked them, which sets up no compiler and draws
// the same; a kept program that was damaged is refused, compiled again and kept whole.
TEST_F(RendererTest, AProgramKeptByAnEarlierLaunchIsTakenAsItWasAndADamagedOneIsMadeAgain) {
    const Platform::TemporaryFolder kept;
    ShaderProgram::KeepLinkedIn(kept.Root());
    const Sprite red = Plain(Red);
    const auto launch = [&] {
        Open(60);
        List.SetMaterial(Material::Wipe().SetFloat("_DiagonalAmount", 0.5f), Everything);
        List.AddSprite(red, Everything, Color::White());
        return ColorsAt({{1, 78}, {35, 30}}) + (Renderer().HoldsCompiler() ? " compiled" : " taken");
    };
    EXPECT_EQ(launch(), "rk compiled") << "the first launch";
    const std::vector<Platform::Path> programs = Platform::Files::List(kept.Root());
    ASSERT_EQ(programs.size(), 1U) << "the wipe's";
    EXPECT_EQ(launch(), "rk taken");

    for (const Platform::Path& program : programs) {
        std::string bytes = *Platform::Files::Read(program);
        bytes.back() ^= 1;
        ASSERT_TRUE(Platform::Files::WriteAtomically(program, bytes));
    }
    EXPECT_EQ(launch(), "rk compiled") << "after the damage";
    EXPECT_EQ(launch(), "rk taken") << "kept whole again";
}

// A screen at rest has the driver let go of its record of the last frame: the window still shows that frame, and the
// next one masks as before, at the very pixel that the rest touched too.
TEST_F(RendererTest, AScreenAtRestLetsTheDriversRecordOfItsFrameGoAndStillShowsIt) {
    const auto draw = [&] {
        List.Reset(60, 80);
        Mask({{0, 0}, {10, 10}}, false);
        List.AddSprite(nullptr, Everything, Red);
        List.EndMask();
        List.AddSprite(nullptr, {{50, 0}, {10, 10}}, Blue);
        return ColorsAt({{0, 0}, {5, 5}, {30, 40}, {55, 5}});
    };
    EXPECT_EQ(draw(), "rrkb");
    EXPECT_TRUE(Renderer().HoldsDrawnFrame());
    const TexturePtr shown = Renderer().ReadPixels();
    Renderer().Rest();
    EXPECT_FALSE(Renderer().HoldsDrawnFrame());
    EXPECT_EQ(Renderer().ReadPixels()->Pixels(), shown->Pixels()) << "the window still shows the frame";
    EXPECT_EQ(draw(), "rrkb") << "and the next frame masks as before";
}

// A texture hears once that a frame takes it in, or that it is about to scroll in, so that it can start decoding its
// pixels; one far out of sight hears nothing.
TEST_F(RendererTest, ATextureHearsOnceThatAFrameTakesItIn) {
    int calls[3] = {};
    const auto counted = [&](int which) {
        const Sprite sprite = Plain(Red);
        sprite.Texture()->SetOnFirstDrawn([&calls, which] { ++calls[which]; });
        return sprite;
    };
    const Sprite shown = counted(0), scrollingIn = counted(1), farAway = counted(2);
    for (int frame = 0; frame < 2; ++frame) {
        List.Reset(Screen::Width(), Screen::Height());
        List.PushClip({{0, 0}, {60, 40}});
        List.AddSprite(shown, {{10, 10}, {8, 8}}, Color::White());
        List.AddSprite(shown, {{30, 10}, {8, 8}}, Color::White());
        List.AddSprite(scrollingIn, {{10, 42}, {8, 8}}, Color::White());
        List.AddSprite(farAway, {{10, 400}, {8, 8}}, Color::White());
        Photograph();
    }
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 0);
}

// A picture whose copy was let go, as one scrolled away, hears again when it comes back, so that it is decoded beside
// the frame again rather than in the frame that uploads it; one whose pixels are still in hand does not.
TEST_F(RendererTest, ATextureHearsAgainOnceItsCopyWasLetGo) {
    int calls[2] = {};
    const auto counted = [&](int which, bool decodes) {
        const auto red = [] { return Texture::Bytes{255, 0, 0, 255}; };
        const auto texture = decodes ? std::make_shared<Texture>(1, 1, red) : Plain(Red).Texture();
        texture->SetOnFirstDrawn([&calls, which] { ++calls[which]; });
        return Sprite::Create(texture, {0.5f, 0.5f}, 1);
    };
    const Sprite decoded = counted(0, true), kept = counted(1, false);
    const auto draw = [&](bool withBoth) {
        Loop::Frame();
        List.Reset(Screen::Width(), Screen::Height());
        if (withBoth) List.AddSprite(decoded, {{0, 0}, {10, 10}}, Color::White());
        if (withBoth) List.AddSprite(kept, {{20, 0}, {10, 10}}, Color::White());
        Photograph();
    };
    draw(true);
    draw(true);
    EXPECT_EQ(calls[0], 1);
    draw(false);
    Loop::Run(1.5f);
    draw(false);
    EXPECT_EQ(calls[0], 1) << "let go, it waits until it is drawn again";
    draw(true);
    draw(true);
    EXPECT_EQ(calls[0], 2);
    EXPECT_EQ(calls[1], 1);
}

// A picture whose decoding fails, as one that runs out of memory beside the frames, leaves a clear place in the frame
// and the failure is logged once; each later frame that draws it decodes it anew, once a frame and beside the frame,
// until it shows. A picture asked for ahead whose decoding fails takes no frame down either.
TEST_F(RendererTest, APictureThatFailsToDecodeIsLeftOutAndDecodedAgainInTheNextFrame) {
    int decodes = 0, starts = 0;
    const auto texture = std::make_shared<Texture>(1, 1, [&decodes] {
        if (++decodes <= 2) throw std::bad_alloc();
        return Texture::Bytes{255, 0, 0, 255};
    });
    texture->SetOnFirstDrawn([&starts] { ++starts; });
    const Sprite failing = Sprite::Create(texture, {0.5f, 0.5f}, 1), shown = Plain(Green);
    const auto frame = [&] {
        Loop::Frame();
        List.Reset(Screen::Width(), Screen::Height());
        List.AddSprite(failing, {{0, 0}, {20, 20}}, Color::White());
        List.AddSprite(shown, {{30, 0}, {20, 20}}, Color::White());
        List.AddSprite(failing, {{0, 40}, {20, 20}}, Color::White());
        return ColorsAt({{10, 10}, {40, 10}, {10, 50}});
    };
    EXPECT_EQ(frame(), "kgk");
    EXPECT_EQ(frame(), "kgk");
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(frame(), "rgr");
    EXPECT_EQ(decodes, 3);
    EXPECT_EQ(starts, 3);

    const auto ahead = std::make_shared<Texture>(8, 8, []() -> Texture::Bytes { throw std::bad_alloc(); });
    ahead->SetMadeElsewhere([] { return true; });
    List.Reset(Screen::Width(), Screen::Height());
    List.AddAhead(*ahead);
    Photograph();
    Renderer().UploadAhead(List);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

// A picture whose colours already carry their alpha, as a baked one is decoded, looks as the same picture with
// straight alpha does: its alpha is not applied twice.
TEST_F(RendererTest, APremultipliedPictureLooksAsItsStraightOriginal) {
    const auto pixels = [](const Texture& texture) {
        Texture::Bytes bytes(texture.Pixels().begin(), texture.Pixels().end());
        return bytes;
    };
    const auto translucent = std::make_shared<Texture>(2, 1);
    translucent->SetPixel(0, 0, Color::Bytes(200, 40, 120, 90));
    translucent->SetPixel(1, 0, Color::Bytes(10, 250, 60, 200));
    const auto carried = std::make_shared<Texture>(2, 1, PremultiplyAlpha(pixels(*translucent)));
    carried->IsPremultiplied = true;
    std::vector<Texture::Bytes> shots;
    for (const TexturePtr& texture : {translucent, carried}) {
        List.Reset(Screen::Width(), Screen::Height());
        List.AddSprite(Sprite({.Texture = texture, .Rect = {{0, 0}, {2, 1}}}), Everything, Color::White());
        shots.push_back(pixels(*Photograph()));
    }
    EXPECT_EQ(shots[0], shots[1]);
    EXPECT_NE(pixels(*carried), pixels(*translucent));
}

// A picture that comes with its levels of detail, as a baked one is decoded, looks as one whose levels the renderer
// makes, at every size it is drawn, and is held as finely.
TEST_F(RendererTest, APictureThatCarriesItsLevelsLooksAsOneWhoseLevelsAreMadeOnUpload) {
    const Sprite made = Noise(64);
    const Texture::Bytes pixels = made.Texture()->Pixels();
    const auto carried = std::make_shared<Texture>(64, 64);
    carried->Filter = TextureFilter::Mipmapped;
    carried->CarriesLevels = true;
    carried->SetPixels(WithSmallerLevels(pixels, 64, 64, 4));
    EXPECT_EQ(carried->GetPixel(5, 9), made.Texture()->GetPixel(5, 9));
    const Sprite carrying({.Texture = carried, .Rect = {{0, 0}, {64, 64}}});
    for (const float side : {6.0f, 13.0f, 30.0f, 64.0f}) {
        std::vector<std::pair<Texture::Bytes, std::size_t>> shots;
        for (const Sprite* sprite : {&made, &carrying}) {
            Open(60);
            List.SetTransform(Affine::From({30.3f, 40.6f}, 15, {1, 1}));
            List.AddSprite(*sprite, Rect::Around({0, 0}, {side, side * 0.9f}), Color::White());
            shots.emplace_back(Photograph()->Pixels(), Renderer().TextureBytes());
        }
        EXPECT_TRUE(shots[0] == shots[1]) << side;
    }
}

// The game opens its window on another thread while it starts, starts the video and compiles its first shaders there,
// and draws in it on its own thread once it has taken it, with the programs compiled there.
TEST_F(RendererTest, AWindowOpenedOnAnotherThreadDrawsOnTheOneThatTakesIt) {
    OpenAside();
    EXPECT_TRUE(Renderer().HoldsCompiler()) << "set up by the programs that it took";
    const Sprite green = Plain(Green);
    const Sprite red = Plain(Red);
    List.AddSprite(green, {{0, 0}, {30, 80}}, Color::White());
    List.SetMaterial(Material::Grey().SetFloat("_TintAmount", 0), {{30, 0}, {30, 80}});
    List.AddSprite(red, {{30, 0}, {20, 80}}, Color::White());
    EXPECT_EQ(ColorsAt({{20, 40}, {40, 40}, {55, 40}}), "grk");
}

// Pictures are premultiplied and halved into their levels in runs of whole words where they can be: every pixel comes
// out as the plain sum per channel gives it, in pictures of odd sides, one pixel across, and runs of opaque, clear and
// partly clear pixels that begin in the middle of a word.
TEST(PictureLevelsTest, PremultiplyingAndHalvingGiveWhatEachPixelsOwnSumsGive) {
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525 + 1013904223;
        return static_cast<std::uint8_t>(seed >> 24);
    };
    for (const auto [width, height] : {std::pair{7, 5}, {8, 8}, {1, 9}, {9, 1}, {1, 1}, {33, 2}}) {
        Texture::Bytes pixels(static_cast<std::size_t>(width) * height * 4);
        for (std::size_t pixel = 0; pixel < pixels.size() / 4; ++pixel) {
            for (int channel = 0; channel < 3; ++channel) pixels[pixel * 4 + channel] = next();
            const std::uint8_t kind = (pixel / 3) % 3;
            pixels[pixel * 4 + 3] = kind == 0 ? 255 : kind == 1 ? 0 : next();
        }
        Texture::Bytes expected = pixels;
        for (std::size_t pixel = 0; pixel < expected.size() / 4; ++pixel) {
            const unsigned alpha = expected[pixel * 4 + 3];
            for (int channel = 0; channel < 3; ++channel) {
                std::uint8_t& value = expected[pixel * 4 + channel];
                value = static_cast<std::uint8_t>((value * alpha + 127) / 255);
            }
        }
        const Texture::Bytes premultiplied = PremultiplyAlpha(pixels);
        ASSERT_EQ(premultiplied, expected) << width << " x " << height;

        const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
        Texture::Bytes half;
        for (int y = 0; y < halfHeight; ++y) {
            for (int x = 0; x < halfWidth; ++x) {
                const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
                const int top = 2 * y, bottom = std::min(2 * y + 1, height - 1);
                for (int channel = 0; channel < 4; ++channel) {
                    const auto at = [&](int column, int row) { return expected[(row * width + column) * 4 + channel]; };
                    half.push_back(static_cast<std::uint8_t>(
                        (at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom) + 2) / 4));
                }
            }
        }
        EXPECT_EQ(HalvedPixels(premultiplied, width, height, 4), half) << width << " x " << height;
        // A single pixel is its own last level.
        if (width * height == 1) continue;
        const Texture::Bytes levels = WithSmallerLevels(premultiplied, width, height, 4);
        EXPECT_TRUE(std::equal(half.begin(), half.end(), levels.begin() + static_cast<long>(premultiplied.size())))
            << width << " x " << height;
    }
}

// The bound that the look at a place out of sight takes for a transform's stretch: never below what it makes of a line
// in any direction, and no more than that under a turn, a scale, a mirror, a skew or a transform that flattens.
TEST_F(RendererTest, NoLineGrowsPastTheLargestStretchOfItsTransform) {
    const Affine cases[] = {
        {},
        Affine::From({5, -7}, 0, {3, 1}),
        Affine::From({0, 0}, 30, {2, 2}),
        Affine::From({1, 1}, 200, {-3, 0.5f}),
        {{1, 0}, {4, 1}, {0, 0}},
        {{2, 1}, {4, 2}, {0, 0}},
    };
    for (const Affine& transform : cases) {
        float longest = 0;
        for (int step = 0; step < 3600; ++step) {
            const float turn = static_cast<float>(step) / 10 * DegToRad;
            longest = std::max(longest, Length(transform.Direction({std::cos(turn), std::sin(turn)})));
        }
        const float bound = DrawList::LargestStretchOf(transform);
        EXPECT_GE(bound * 1.0001f, longest) << "at " << &transform - cases;
        EXPECT_LE(bound, longest * 1.0001f) << "at " << &transform - cases;
    }
}
