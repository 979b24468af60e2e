# The widget module's headers. Components/ is shared with the engine module, as the engine's include paths
# are: the engine module leaves these to this one.
set(UMG_INC ${PROJECT_SOURCE_DIR}/Platform/Include)
set(UMG_HEADERS
  ${UMG_INC}/Blueprint/UserWidget.h ${UMG_INC}/Blueprint/WidgetBlueprintGeneratedClass.h ${UMG_INC}/Blueprint/WidgetTree.h
  ${UMG_INC}/Components/CanvasPanel.h ${UMG_INC}/Components/PanelSlot.h ${UMG_INC}/Components/PanelWidget.h
  ${UMG_INC}/Components/ProgressBar.h ${UMG_INC}/Components/TextBlock.h ${UMG_INC}/Components/Widget.h
  ${UMG_INC}/Components/WidgetComponent.h)
