#include <algorithm>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/world/particle_system.h"
#include "engine/world/trail_renderer.h"
#include "engine/world/video_player.h"
#include "support/clips.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

VideoClip ClipOf(std::initializer_list<std::uint32_t> colors) {
    return VideoClip("colours", ClipBytes(colors));
}

Rect DrawnExtent() {
    DrawList list;
    Drawable::DrawAll(list);
    Vector2 low(1e9f), high(-1e9f);
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    return Rect::Between(low, high);
}

}  // namespace

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesKeepTheirSchedule) {
    struct Case {
        ParticleSettings Settings;
        float Seconds;
        int Alive;
    };
    const Case cases[] = {
        {{.Bursts = {{5}}}, 0.5f, 5},
        {{.Bursts = {{5}}}, 1.1f, 0},
        {{.StartDelay = 0.6f, .Bursts = {{5}}}, 0.5f, 0},
        {{.StartDelay = 0.6f, .Bursts = {{5}}}, 1.1f, 5},
        {{.PlayOnEnable = false, .Bursts = {{5}}}, 0.5f, 0},
        {{.Duration = 0.25f, .Loop = true, .Bursts = {{5}}, .StartLifetime = 9}, 1.1f, 25},
        {{.Duration = 0.55f, .RateOverTime = 10, .StartLifetime = 9}, 2, 5},
        {{.Bursts = {{5000}}, .MaxParticles = 7}, 0.5f, 7},
    };
    for (const Case& test : cases) {
        ParticleSystem& system = Node::Create("Particles").Add<ParticleSystem>();
        system.Settings = test.Settings;
        Loop::Run(test.Seconds);
        EXPECT_EQ(system.ParticleCount(), test.Alive) << "case " << &test - cases;
    }
}

// Each particle is drawn with the sprite it was given, however many the system has; a null one draws plain colour.
TEST_F(EffectsTest, EveryParticleWearsOneOfItsSystemsSprites) {
    std::vector<Sprite> sprites;
    std::set<const Texture*> expected{Sprite::White().Texture().get()};
    for (int index = 0; index < 11; ++index) {
        const auto texture = std::make_shared<Texture>(1, 1);
        texture->SetPixel(0, 0, Color::Bytes(index * 20, 0, 0));
        sprites.push_back(Sprite::Create(texture));
        expected.insert(texture.get());
    }
    sprites.push_back(nullptr);
    Node::Create("Confetti").Add<ParticleSystem>().Settings = {.Sprites = sprites, .Bursts = {{400}}};
    Loop::Run(0.1f);
    DrawList list;
    Drawable::DrawAll(list);
    std::set<const Texture*> drawn;
    for (const DrawList::Call& call : list.Calls())
        drawn.insert(call.Textures.begin(), call.Textures.begin() + call.TextureCount);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(list.Vertices().size(), 400u * 4);
}

// The pools hold many switched-off systems, such as the trails of board views that wait to be spawned again.
TEST_F(EffectsTest, ASwitchedOffSystemKeepsNoRoomForParticles) {
    Node& node = Node::Create("Sparks");
    ParticleSystem& system = node.Add<ParticleSystem>();
    system.Settings = {.Bursts = {{50}}};
    Loop::Run(0.5f);
    ASSERT_EQ(system.ParticleCount(), 50);
    node.SetActive(false);
    EXPECT_EQ(system.ParticleBytes(), 0u);
    node.SetActive(true);
    system.Emit(3);
    EXPECT_EQ(system.ParticleCount(), 3) << "it emits again once switched on";
}

// Particles that outlive one born between them stay with where each of them was born, and keep moving, the later
// one as the earlier.
TEST_F(EffectsTest, AWorldSpaceParticleKeepsItsBirthplaceAsOthersExpire) {
    Node& node = Node::Create("Sparks");
    ParticleSystem& system = node.Add<ParticleSystem>();
    system.Settings = {.PlayOnEnable = false, .WorldSpace = true, .Direction = 0, .Spread = 0, .StartSpeed = 40};
    for (const auto [x, lifetime] : {std::pair{0.f, 9.f}, {50.f, 0.1f}, {100.f, 9.f}}) {
        node.SetPosition({x, 0});
        system.Settings.StartLifetime = lifetime;
        system.Emit(1);
    }
    const Rect before = DrawnExtent();
    Loop::Run(0.5f);
    ASSERT_EQ(system.ParticleCount(), 2);
    const Rect after = DrawnExtent();
    EXPECT_NEAR(after.Width(), before.Width(), 0.01f);
    EXPECT_GT(after.Min.x, before.Min.x + 1) << "both have moved on";
}

// A particle turns about its pivot: held by a corner, it keeps that corner where it was born however far it turns.
TEST_F(EffectsTest, AParticleTurnsAboutItsPivot) {
    Node& node = Node::Create("Hammer");
    ParticleSystem& system = node.Add<ParticleSystem>();
    node.SetPosition({100, 100});
    const auto corners = [&](float degrees, Vector2 pivot) {
        system.Clear();
        system.Settings = {
            .PlayOnEnable = false, .StartLifetime = 9, .StartSize = 20, .StartRotation = degrees, .Pivot = pivot};
        system.Emit(1);
        DrawList list;
        Drawable::DrawAll(list);
        std::vector<Vector2> points;
        for (const DrawList::Vertex& vertex : list.Vertices()) points.push_back(vertex.Position);
        return points;
    };
    const auto shared = [&](Vector2 pivot) {
        const std::vector<Vector2> still = corners(0, pivot);
        return std::ranges::count_if(still, [&](Vector2 corner) {
            return std::ranges::all_of(std::initializer_list<float>{30, 90, 200}, [&](float degrees) {
                return std::ranges::any_of(corners(degrees, pivot),
                                           [&](Vector2 turned) { return Length(turned - corner) < 0.01f; });
            });
        });
    };
    EXPECT_EQ(shared({1, 0}), 1) << "the corner it is held by stays";
    EXPECT_EQ(shared({0.5f, 0.5f}), 0) << "about its middle, every corner moves";
}

// A particle out of the window is passed over, but one that reaches in only with a corner of its turned square, or
// with the length that it is stretched or has grown to, or that its birthplace's scale gives it, is drawn.
TEST_F(EffectsTest, OnlyParticlesWhollyOutOfTheWindowAreLeftOut) {
    Node& node = Node::Create("Confetti");
    ParticleSystem& system = node.Add<ParticleSystem>();
    const float middle = static_cast<float>(Screen::Height()) / 2;
    const float right = static_cast<float>(Screen::Width());
    struct Case {
        float X;
        float Degrees;
        Vector2 Stretch{1, 1};
        std::vector<float> SizeOverLife{};
        float Scale = 1;
        Vector2 Pivot{0.5f, 0.5f};
        std::size_t Quads;
    };
    const Case cases[] = {
        {.X = 50, .Degrees = 0, .Quads = 1},
        // Half its side out past the edge, and half its diagonal in.
        {.X = -12, .Degrees = 45, .Quads = 1},
        {.X = -12, .Degrees = 0, .Quads = 0},
        {.X = right + 12, .Degrees = 45, .Quads = 1},
        {.X = -100, .Degrees = 45, .Quads = 0},
        // Three times as long as it is wide, or grown to three times its start size, it reaches 30 units either way.
        {.X = -25, .Degrees = 0, .Stretch = {3, 1}, .Quads = 1},
        {.X = -35, .Degrees = 0, .Stretch = {3, 1}, .Quads = 0},
        {.X = -25, .Degrees = 0, .SizeOverLife = {3, 3}, .Quads = 1},
        {.X = right + 25, .Degrees = 0, .SizeOverLife = {-3, -3}, .Quads = 1},
        {.X = -35, .Degrees = 0, .SizeOverLife = {3, 3}, .Quads = 0},
        {.X = -25, .Degrees = 0, .Scale = 3, .Quads = 1},
        {.X = right + 25, .Degrees = 0, .Scale = -3, .Quads = 1},
        {.X = -35, .Degrees = 0, .Scale = 3, .Quads = 0},
        // Placed by its right edge, it lies wholly on that side of its place.
        {.X = right + 15, .Degrees = 0, .Pivot = {1, 0.5f}, .Quads = 1},
        {.X = -15, .Degrees = 0, .Pivot = {1, 0.5f}, .Quads = 0},
        {.X = -15, .Degrees = 0, .Pivot = {0, 0.5f}, .Quads = 1},
    };
    for (const Case& each : cases) {
        system.Clear();
        system.Settings = {.PlayOnEnable = false,
                           .WorldSpace = true,
                           .StartLifetime = 9,
                           .StartSize = 20,
                           .Stretch = each.Stretch,
                           .StartRotation = each.Degrees,
                           .Pivot = each.Pivot,
                           .SizeOverLife = each.SizeOverLife};
        node.SetPosition({each.X, middle}).SetLocalScale(each.Scale);
        system.Emit(1);
        DrawList list;
        Drawable::DrawAll(list);
        EXPECT_EQ(list.Vertices().size() / 4, each.Quads)
            << "at " << each.X << ", stretched " << each.Stretch.x << ", scaled " << each.Scale;
    }

    // Born between small ones far away, a particle ten times as large reaches in as far as it alone would, and still
    // does once they have gone.
    system.Clear();
    system.Settings = {.PlayOnEnable = false, .WorldSpace = true, .StartLifetime = 0.05f, .StartSize = 20};
    node.SetPosition({-1000, middle}).SetLocalScale(1);
    system.Emit(1);
    system.Settings.StartLifetime = 9;
    node.SetPosition({-90, middle}).SetLocalScale(10);
    system.Emit(1);
    system.Settings.StartLifetime = 0.05f;
    node.SetPosition({-1000, middle}).SetLocalScale(1);
    system.Emit(1);
    for (const int alive : {3, 1}) {
        if (alive == 1) Loop::Run(0.1f);
        ASSERT_EQ(system.ParticleCount(), alive);
        DrawList list;
        Drawable::DrawAll(list);
        EXPECT_EQ(list.Vertices().size() / 4, 1u) << "with " << alive << " alive";
    }

    // Under a view zoomed in four times, a particle reaches four times as far on the screen.
    Node& view = Node::Create("Camera");
    view.Add<Camera>().OrthographicSize = static_cast<float>(Screen::Height()) / 8;
    view.SetPosition(Screen::Size() / 8.0f);
    system.Settings.StartLifetime = 9;
    for (const auto& [x, quads] : {std::pair{-8.0f, 1u}, {-12.0f, 0u}}) {
        system.Clear();
        node.SetPosition({x, middle / 4});
        system.Emit(1);
        DrawList list;
        Drawable::DrawAll(list);
        EXPECT_EQ(list.Vertices().size() / 4, quads) << "zoomed in, at " << x;
    }
}

TEST_F(EffectsTest, AReusedEmitterLeavesNoStreakFromItsLastPlace) {
    Node& node = Node::Create("Comet").SetPosition({10, 10});
    node.Add<ParticleSystem>().Settings = {.Duration = 9, .RateOverDistance = 1, .WorldSpace = true};
    node.Add<TrailRenderer>();
    Loop::Frame();
    node.SetPosition({50, 10});
    Loop::Frame();
    EXPECT_NEAR(DrawnExtent().Width(), 40, 1);

    node.SetActive(false).SetActive(true).SetPosition({300, 10});
    Loop::Frame();
    node.SetPosition({310, 10});
    Loop::Frame();
    EXPECT_NEAR(DrawnExtent().Width(), 10, 1);
}

TEST_F(EffectsTest, AClipPlaysSeeksAndLoops) {
    VideoPlayer& player = Node::Create("Video").Add<VideoPlayer>();
    player.TargetTexture = std::make_shared<RenderTexture>(512, 512);
    player.SetClip(ClipOf({0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
    int frames = 0;
    player.OnFrameReady.Connect(nullptr, [&frames] { ++frames; });
    EXPECT_FLOAT_EQ(player.Clip().Length(), 0.3f);

    player.SetTime(0.21f);
    player.Play();
    Loop::Frame();
    EXPECT_EQ(player.TargetTexture->GetPixel(0, 0), Color::Hex(0x0000FF));
    Loop::Run(0.13f);
    EXPECT_EQ(player.TargetTexture->GetPixel(0, 0), Color::Hex(0xFF0000));
    EXPECT_EQ(frames, 2);

    player.SetClip(VideoClip("mangled", "RIFF????WEBP"));
    player.Play();
    Loop::Run(1);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(player.TargetTexture->GetPixel(0, 0), Color::Clear());
    EXPECT_EQ(TakeErrors().Count(), 1);
}

// A clip that is read by its key keeps its size and timing, but its bytes only while a player holds them.
TEST_F(EffectsTest, AClipLetsItsBytesGoOnceNoPlayerHoldsThem) {
    int reads = 0;
    VideoClip::SetReader([&reads](const std::string& key) -> std::optional<std::string> {
        ++reads;
        return key == "colours" ? ClipBytes({0xFFFF0000, 0xFF00FF00}) : "RIFF????WEBP";
    });
    const VideoClip clip("colours");
    EXPECT_FLOAT_EQ(clip.Length(), 0.2f);
    VideoPlayer& player = Node::Create("Video").Add<VideoPlayer>();
    player.TargetTexture = std::make_shared<RenderTexture>(1, 1);
    player.SetClip(clip);
    player.Play();
    Loop::Run(0.55f);
    EXPECT_EQ(player.TargetTexture->GetPixel(0, 0), Color::Hex(0x00FF00));
    EXPECT_EQ(reads, 2);

    player.Self().Destroy();
    Loop::Frame();
    EXPECT_FLOAT_EQ(clip.Length(), 0.2f);
    EXPECT_EQ(reads, 2);
    const std::weak_ptr<const VideoClip::Contents> bytes = clip.Read();
    EXPECT_TRUE(bytes.expired());
    EXPECT_EQ(reads, 3);

    const VideoClip mangled("mangled");
    EXPECT_EQ(mangled.Length(), 0);
    EXPECT_TRUE(mangled.Read()->Bytes.empty());
    EXPECT_EQ(reads, 4);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

// A show kept over the screens is drawn among the overlays where the view it was given puts it, and fades by its
// alpha; back in the world it takes its own order and the camera's view again.
TEST_F(EffectsTest, ASystemKeptOverTheScreensDrawsThroughItsViewUntilItReturns) {
    Node& node = Node::Create("Confetti").SetPosition({100, 200});
    ParticleSystem& system = node.Add<ParticleSystem>();
    system.Settings = {.PlayOnEnable = false, .StartLifetime = 9, .StartSize = 10};
    system.SortingOrder = 3;
    system.Emit(1);
    const auto opacity = [] {
        DrawList list;
        Drawable::DrawAll(list);
        int most = 0;
        for (const DrawList::Vertex& vertex : list.Vertices()) most = std::max<int>(most, vertex.Color[3]);
        return most;
    };
    const Vector2 seen = DrawnExtent().Center();
    const int whole = opacity();
    ASSERT_GT(whole, 200);

    system.DrawOverScreens(Affine::From({40, -30}, 0, Vector2(1)), 77);
    EXPECT_EQ(system.Order().Layer, DrawLayer::Overlay);
    EXPECT_EQ(system.SortingOrder, 77);
    EXPECT_EQ(DrawnExtent().Center(), seen + Vector2(40, -30));
    system.Alpha = 0.5f;
    EXPECT_NEAR(opacity(), whole / 2, 1);

    system.Alpha = 1;
    system.ReturnToWorld();
    EXPECT_EQ(system.Order().Layer, DrawLayer::World);
    EXPECT_EQ(system.SortingOrder, 3);
    EXPECT_EQ(DrawnExtent().Center(), seen);
    EXPECT_EQ(opacity(), whole);
}
