/*
 * Only passes construction on to the base; the panel that makes a slot fills in its links.
 */
#include "Components/PanelSlot.h"

#include "Components/PanelWidget.h"
#include "Components/Widget.h"

UPanelSlot::UPanelSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
