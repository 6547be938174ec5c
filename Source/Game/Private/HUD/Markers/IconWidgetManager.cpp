/*
 * Only forwards construction to the component base; no behaviour is added here.
 */
#include "HUD/Markers/IconWidgetManager.h"

UIconWidgetManager::UIconWidgetManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
