/*
 * Declares the registration call, needing no more than a forward-declared registry.
 */
#pragma once
namespace shelter {
class ComponentRegistry;
void RegisterNavigationComponents(ComponentRegistry& registry);
}  // namespace shelter
