#pragma once

namespace Code {

class Container;

/// Tells the container which families are built anew for each request, and which classes stand behind interfaces.
void InstallGameBindings(Container& container);

}  // namespace Code
