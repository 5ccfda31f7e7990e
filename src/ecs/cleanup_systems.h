#pragma once

#include "ecs/contexts.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

// At the end of a frame, each of these destroys its context's spent entities and strips its one-frame components.

// Not part of the frame: an opened basket stays, marked, until the level is left.
class EasterBasketsCleanupSystems : public Service, public System {
public:
    void Cleanup() override;

private:
    EasterBasketsContext& _context = Inject();
};

class InputCleanupSystems : public Service, public System {
public:
    void Cleanup() override;

private:
    InputContext& _context = Inject();
};

class ItemCleanupSystems : public Service, public System {
public:
    void Cleanup() override;

private:
    ItemContext& _context = Inject();
};

class LevelImageCleanupSystems : public Service, public System {
public:
    void Cleanup() override;

private:
    LevelImageContext& _context = Inject();
};

class RevealColorCleanupSystems : public Service, public System {
public:
    void Cleanup() override;

private:
    RevealColorContext& _context = Inject();
};

class TweenersCleanupSystems : public Service, public System {
public:
    void Cleanup() override;

private:
    TweenersContext& _context = Inject();
};

class ViewCleanupSystems : public Service, public System {
public:
    void Cleanup() override;

private:
    ViewContext& _context = Inject();
};

}  // namespace Code
