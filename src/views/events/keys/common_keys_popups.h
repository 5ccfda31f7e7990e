#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class KeySlotsView;
struct LevelDifficultyData;

/// A level that has been won: its picture and its keys, and the way to replay it for more.
class CommonKeysLevelInfoView : public PopupWindow {
public:
    void Build();
    void Setup(const Sprite& picture, const LevelDifficultyData& difficulty, int totalKeys, int collected);
    /// Resolves when it has closed again: with true to replay the level.
    Promise<bool> Ask();
    /// Closes it as its close button does.
    void OnBackKey();

private:
    Handle<Image> _picture;
    Handle<Node> _checkGo;
    Handle<Kit::Plate> _difficultyPlate;
    Handle<KeySlotsView> _keys;
    Handle<Label> _descriptionText;
    Handle<Kit::PushButton> _playButton;
    bool _isCompleted = false;
    Promise<bool> _answer;
};

/// Tells the player how many keys a lock still lacks.
class CommonKeysInfoNoKeysView : public PopupWindow {
public:
    void Build();
    void Setup(int current, int max);
    /// Resolves when it has closed again.
    Promise<> ShowView();
    /// Closes it as its button does.
    void OnBackKey();

private:
    Handle<Label> _amountText;
    Promise<> _tapped;
};

}  // namespace Code
