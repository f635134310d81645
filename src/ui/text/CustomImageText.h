#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/text/UILayoutController.h"

enum class TextPicAnchor { Left, Center, Right };
SCENE_ENUM(TextPicAnchor, Left, Center, Right);

// A text with icons between its words: "You won <Sprite=ic_key/> x2". Each line is a child that
// holds a row of parts, labels and pictures, which are pooled from one text to the next. The lines
// are stacked by the node's Stack; it gets a plain column if it has none.
class CustomImageText : public Component {
 public:
  enum class InfoType { Text, IconName };
  struct RenderInstance {
    InfoType infoType;
    Ref<Node> transf;
  };

  // Shows the text; just after the component is enabled, from the next frame.
  void SetText(const std::string& text);
  void SetText(const std::string& text, const Color& color);
  void UpdateTextFromInput() { SetText(_TextInput); }
  void SetTextColor(const Color& color);
  // Changes the template and the text parts that are shown.
  void SetTextStyle(const std::function<void(Text&)>& setter);

  // Destroys all parts and lines.
  void Dispose();
  void ClearText();
  void DisposePool();
  void ClearLines();
  // Hides the part and puts it in the pool.
  void RemoveInstance(const RenderInstance& part);
  void CheckPool();
  static Sprite LoadSprite(const std::string& name) { return Sprite::Load(name); }

  static std::string GetPoolObjectNamePrefix() { return "ImageText_"; }
  static std::string GetLineNamePrefix() { return "ImageTextLineGroup_"; }
  // The parts that are shown, in the order of the text.
  const std::vector<RenderInstance>& Parts() const { return _RenderInstance; }

  void Awake() override;
  void OnEnable() override { WaitFrameForReady(); }
  void FixedUpdate() override { uiLayoutController.Update(); }
  void LateUpdate() override { UpdateTextFromInput(); }

  std::string _TextInput;
  // Inactive nodes to copy. Plain ones stand in for those that are left out.
  OptionalRef<Text> _TextTemplate;
  OptionalRef<Image> _IconTemplate;
  OptionalRef<Node> _LineParentTemplate;  // With a Stack.
  int _TextSize = 30;                     // Has no effect: the template gives the size.
  Vec2 _IconSize{64};                     // The width is what an icon counts for in wrapping.
  bool _WrapText = false;
  TextPicAnchor _TextAnchor = TextPicAnchor::Center;
  int _FlexAbleRowCount = 0;  // In wrapping, the least number of rows for each line of the text.

  SCENE_FIELDS(_TextInput, _TextTemplate, _IconTemplate, _LineParentTemplate, _TextSize, _IconSize,
               _WrapText, _TextAnchor, _FlexAbleRowCount);
  SCENE_METHODS(UpdateTextFromInput);

 private:
  struct TextInfo {
    InfoType _TextType;
    std::string _TextValue;  // The text, or the icon's name.
    int _LineGroup;
    bool rightToLeft;  // Of the line.
  };
  using Pool = std::array<std::vector<Ref<Node>>, 2>;  // By InfoType.

  void WaitFrameForReady();
  Routine IWaitForInit();
  void RebuildLayout();
  // The text template, made when it is first needed if the scene gives none.
  Text& TextTemplate();

  // In CustomImageTextParsing.cpp.
  void AnalysisText(const std::string& text);
  std::vector<std::string> RowsOf(const std::string& line);
  void QueueRow(const std::string& row, int index, bool rightToLeft);

  // In CustomImageTextParts.cpp.
  static std::string GetPoolObjectName(InfoType type);
  static std::string GetLineName(int index);
  void InitPoolIfNeed();
  void RenderTextFromQueue();
  Node* GetLineParent(int index, bool rightToLeft);
  Node* CreateLine(int index);
  Node* CreatePart(InfoType type, Node* line);
  Node* NewPart(InfoType type, Node* line);
  Text* CreateText(Node* line);
  Image* CreateIcon(Node* line);

  std::vector<RenderInstance> _RenderInstance;
  UILayoutController uiLayoutController;
  std::optional<std::string> _TextReaded;  // The text that is shown.
  std::optional<Pool> _Pool;
  std::vector<Ref<Node>> _LineInstance;
  std::vector<TextInfo> _TextInfoQueue;
  bool _HasReady = false;
  Subscription _IReadyRoutine;
};
