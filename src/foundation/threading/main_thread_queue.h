#pragma once

#include "foundation/prelude.h"

/// Takes actions from any thread and runs them, in order, in the main thread's next frame update.
namespace Code::MainThreadQueue {

/// Until this is called, actions wait.
void Initialize();
bool IsActive();

void ExecuteInUpdate(Action<> action);
/// The action is dropped if its owner is gone by then.
void ExecuteInUpdate(const Owner& owner, Action<> action);

}  // namespace Code::MainThreadQueue
