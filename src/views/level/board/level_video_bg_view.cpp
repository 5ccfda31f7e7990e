#include "views/level/board/level_video_bg_view.h"

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/world/video_player.h"
#include "foundation/utils/video_render_texture_pool.h"
#include "views/level/board/picture_halo.h"

namespace Code {
namespace {

// The share of the clip over which one player fades into the other.
constexpr float Overlap = 0.2f;

}  // namespace

REGISTER_TEMPLATE(LevelVideoBgView);

void LevelVideoBgView::Build() {
    // Hidden until its owner has seen the clip's first frame: a player without one draws a blank white square.
    _canvasGroup = Self().Stretch().Add<CanvasGroup>();
    _canvasGroup->Alpha = 0;
    // The rim and the shadow round the moving picture are copies of the clip's own frames, so that they move with it,
    // as a still picture's follow its outline: beside the mask rather than in it, under the clip and past its edges.
    _halo = Self().AddChild("Halo");
    _mask = Self().AddChild("Mask");
    _mask->Add<RectMask>();
    for (auto& player : _players) {
        Node& node = _mask->AddChild("Video");
        player.Player = node.Add<VideoPlayer>();
        player.Image = node.Add<Image>();
        player.Image->SetTexture(nullptr);
    }
    for (int i = 0; i < PictureHalo::Copies; ++i) {
        for (auto& player : _players) {
            Node& node = _halo->AddChild(Format(PictureHalo::IsRim(i) ? "Rim{0}" : "Shadow{0}", i)).SetActive(false);
            Image& copy = node.Add<Image>();
            copy.Material = PictureHalo::Look(i);
            copy.SetTexture(nullptr);
            player.Halo.Add(copy);
        }
    }
    _players[0].Player->OnFrameReady.Connect(this, &LevelVideoBgView::OnFrameReady);
}

void LevelVideoBgView::SetVideo(const VideoClip& clip, Vector2 localPosition, Vector2 size) {
    Place(localPosition, size);
    for (auto& player : _players) {
        player.Duration = clip.Length();
        if (!player.Player->TargetTexture) {
            player.Player->TargetTexture = VideoRenderTexturePool::Get();
            player.Image->SetTexture(player.Player->TargetTexture);
        }
        for (const Handle<Image>& copy : player.Halo) {
            copy->SetTexture(player.Player->TargetTexture);
            copy->SetActive(true);
        }
        player.Player->SetClip(clip);
        player.Player->Prepare();
    }
}

void LevelVideoBgView::Place(Vector2 localPosition, Vector2 size) {
    _mask->SetSize(size).SetLocalPosition(localPosition);
    _halo->SetSize(size).SetLocalPosition(localPosition);
    const float side = std::max(size.x, size.y);
    for (auto& player : _players) {
        player.Image->Self().SetSize(size);
        for (int i = 0; i < player.Halo.Count(); ++i)
            player.Halo[i]->Self().SetSize(size).SetLocalPosition(PictureHalo::Offset(i, side));
    }
}

void LevelVideoBgView::StartVideoLoop(Owner owner, Action<> onFrameReady) {
    _listener = owner;
    _onFrameReady = std::move(onFrameReady);
    _playing = true;
    _players[0].Start(0, true);
    _players[1].Start(Overlap * _players[1].Duration, false);
}

void LevelVideoBgView::Reset() {
    _mask->SetAnchoredPosition({0, 0});
}

void LevelVideoBgView::CleanupVideo() {
    _playing = false;
    _onFrameReady = {};
    _canvasGroup->Alpha = 0;
    for (auto& player : _players) {
        player.Player->SetClip(nullptr);
        player.Image->SetTexture(nullptr);
        for (const Handle<Image>& copy : player.Halo) {
            copy->SetTexture(nullptr);
            copy->SetActive(false);
        }
        if (const TexturePtr texture = std::exchange(player.Player->TargetTexture, nullptr)) {
            VideoRenderTexturePool::Release(texture);
        }
    }
}

void LevelVideoBgView::Update() {
    if (!_playing) return;
    for (auto& player : _players) player.Advance(Time::DeltaTime());
}

void LevelVideoBgView::OnFrameReady() {
    if (const Action<> handler = _onFrameReady; handler && _listener.IsAlive()) handler();
}

void LevelVideoBgView::VideoPlayerRawImage::Start(float time, bool isFirst) {
    Time = time;
    Active = FirstPlay = isFirst;
    Image->Color = Color::White();
    Show(isFirst ? 1 : 0);
    Player->SetTime(time);
    Player->Play();
}

void LevelVideoBgView::VideoPlayerRawImage::Advance(float seconds) {
    if (Duration <= 0) return;
    if (Time >= Duration) {
        FirstPlay = false;
        Active = !Active;
        Time -= Duration;
        if (!Active) Start(Time + 2 * Overlap * Duration, false);
    }
    Show(Alpha());
    Time += seconds;
}

// The hidden player stays hidden, also in the first frame, which it starts a fifth into the clip.
float LevelVideoBgView::VideoPlayerRawImage::Alpha() const {
    if (!Active) return 0;
    const float progress = Time / Duration;
    if (progress <= Overlap && !FirstPlay) return Clamp01(progress / Overlap);
    if (progress >= 1 - Overlap) return Clamp01((1 - progress) / Overlap);
    return 1;
}

void LevelVideoBgView::VideoPlayerRawImage::Show(float alpha) {
    Image->Color.A = alpha;
    for (int i = 0; i < Halo.Count(); ++i) Halo[i]->Color.A = alpha * PictureHalo::Alpha(i);
}

}  // namespace Code
