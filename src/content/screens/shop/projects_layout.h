#pragma once

#include "engine/core/ref.h"

#include <string>

namespace bw {
class Button;
class Image;
class Object;
class Text;
class Toggle;
class ToggleGroup;
class UIButton;
class WidgetRect;
} // namespace bw

// The look of the "Projects" panel, apart from what it does: projects.cpp wires these parts to the panel.
namespace bw::screens {

struct ProjectRowParts {
    Ref<Toggle> toggle;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Object> built; ///< Marks a project that stands somewhere in the town.
};

struct ProjectTabParts {
    Ref<Toggle> toggle;
    Ref<Object> content;
};

struct ProjectsPageParts {
    Ref<Object> root;
    Ref<Text> lotName, lotSize, projectName, projectDescription, predictedValue;
    Ref<ToggleGroup> projects;
    Ref<Object> projectsList; ///< The scrolling list that holds `projects`.
    Ref<WidgetRect> modelBox;
    ProjectTabParts vehicles, stages, products;
    Ref<Button> build; ///< The main action: build, or sell the lot.
    Ref<UIButton> back;
};

ProjectRowParts BuildProjectRowLayout(Object& root);
/// A phase's row: its number and name.
void BuildStageRowLayout(Object& root, Ref<Text>& number, Ref<Text>& name, Ref<WidgetRect>& tasks);
/// A required vehicle's row: its category's picture, its caption and the way to the dealer, which sells one. Answers
/// that button, which shows while the company lacks the vehicle.
UIButton& BuildNeedRowLayout(Object& root, Ref<Image>& icon, Ref<Text>& caption);
/// A product's row: name, amount and price.
void BuildProductRowLayout(Object& root, Ref<Text>& name, Ref<Text>& amount, Ref<Text>& price);
/// Hidden, as a panel waits for the screen manager to open it.
ProjectsPageParts BuildProjectsPageLayout(Object& canvas, std::string name = "Projects",
                                          std::string titleTerm = "PROJECTS", std::string actionTerm = "BUILD");

} // namespace bw::screens
