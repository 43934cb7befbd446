/*
 * Ties text names to the C++ enums, structs and components of the UI, so that scene data can reach
 * their members by string. RegisterUiComponents makes one straight pass over the registry it is
 * given: the value types come first, then the component types, each with a chain of Field calls
 * pairing a string with a member pointer. Two templates register the fields that graphics and
 * selectable controls inherit and hand the type back, so the caller's chain continues with the
 * fields of that one component. No state is kept here; the result lives in the registry.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGroup.h"

namespace shelter {
namespace {

// Registers T together with the two members it inherits from Graphic, so T has to derive from
// Graphic. The returned ComponentType is what lets the caller chain T's own fields; a member added
// to Graphic needs a name here once rather than in each graphic.
template <class T>
ComponentType<T> AddGraphic(ComponentRegistry& registry) {
  ComponentType<T> type = registry.Add<T>();
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  return type;
}

// Does for controls what AddGraphic does for graphics: T has to derive from Selectable, and its
// two inherited fields are named before the caller adds more.
template <class T>
ComponentType<T> AddSelectable(ComponentRegistry& registry) {
  ComponentType<T> type = registry.Add<T>();
  type.Field("interactable", &Selectable::interactable).Field("targetGraphic", &Selectable::targetGraphic);
  return type;
}

}  // namespace

// The strings are the contract with stored scenes. A C++ member can be renamed freely while its
// string stays, but changing a string cuts off data written with the old one.
void RegisterUiComponents(ComponentRegistry& registry) {
  // Enumerators are bound by name, so reordering them in C++ does not change what a stored name
  // means. A new enumerator needs a pair here before data can name it.
  registry.Enum<ImageType>("ImageType", {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
  registry.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                           {"Vertical", FillMethod::Vertical},
                                           {"Radial360", FillMethod::Radial360}});
  registry.Enum<TextAlignment>("TextAlignment", {{"TopLeft", TextAlignment::TopLeft},
                                                 {"Top", TextAlignment::Top},
                                                 {"TopRight", TextAlignment::TopRight},
                                                 {"Left", TextAlignment::Left},
                                                 {"Center", TextAlignment::Center},
                                                 {"Right", TextAlignment::Right},
                                                 {"BottomLeft", TextAlignment::BottomLeft},
                                                 {"Bottom", TextAlignment::Bottom},
                                                 {"BottomRight", TextAlignment::BottomRight}});
  // The nine positions are worded differently from those of TextAlignment: the middle is
  // "MiddleCenter" here and "Center" there, the top left "UpperLeft" here and "TopLeft" there. The
  // names are not interchangeable.
  registry.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                           {"UpperCenter", TextAnchor::UpperCenter},
                                           {"UpperRight", TextAnchor::UpperRight},
                                           {"MiddleLeft", TextAnchor::MiddleLeft},
                                           {"MiddleCenter", TextAnchor::MiddleCenter},
                                           {"MiddleRight", TextAnchor::MiddleRight},
                                           {"LowerLeft", TextAnchor::LowerLeft},
                                           {"LowerCenter", TextAnchor::LowerCenter},
                                           {"LowerRight", TextAnchor::LowerRight}});
  registry.Enum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                     {"PreferredSize", FitMode::PreferredSize}});
  // A struct is not a component, so it goes through Struct instead of Add; its four sides get
  // names of their own.
  registry.Struct<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);

  registry.Add<Canvas>().Field("sortingOrder", &Canvas::sortingOrder);
  registry.Add<RectTransform>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  // The "interactable" below is the group's own member, separate from the one AddSelectable
  // registers for single controls.
  registry.Add<UIGroup>()
      .Field("alpha", &UIGroup::alpha)
      .Field("interactable", &UIGroup::interactable)
      .Field("blocksRaycasts", &UIGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &UIGroup::ignoreParentGroups);
  // Ends up with ten names: color and raycastTarget from AddGraphic, then the eight below.
  AddGraphic<Image>(registry)
      .Field("sprite", &Image::sprite)
      .Field("spriteIndex", &Image::spriteIndex)
      .Field("imageType", &Image::type)  // "type" names the component in a file
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount)
      .Field("preserveAspect", &Image::preserveAspect);
  AddGraphic<Label>(registry)
      .Field("text", &Label::text)
      .Field("fontSize", &Label::fontSize)
      .Field("alignment", &Label::alignment)
      .Field("richText", &Label::richText)
      .Field("wordWrap", &Label::wordWrap)
      .Field("maxVisibleCharacters", &Label::maxVisibleCharacters);
  AddSelectable<Button>(registry).Field("onClick", &Button::onClick);
  // "graphic" is a member of Toggle itself and distinct from the inherited "targetGraphic", so a
  // toggle carries both names.
  AddSelectable<Toggle>(registry).Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic);
  AddSelectable<Slider>(registry)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect);
  registry.Add<HorizontalLayoutGroup>()
      .Field("spacing", &HorizontalLayoutGroup::spacing)
      .Field("padding", &HorizontalLayoutGroup::padding)
      .Field("childAlignment", &HorizontalLayoutGroup::childAlignment)
      .Field("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalLayoutGroup::childControlHeight);
  // Each axis has its own field, so one can be fitted while the other is left alone.
  registry.Add<ContentSizeFitter>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace shelter
