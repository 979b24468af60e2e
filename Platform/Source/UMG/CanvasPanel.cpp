/*
 * Constructs the panel by handing the object initializer to its base class.
 */
#include "Components/CanvasPanel.h"

UCanvasPanel::UCanvasPanel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
