/*
 * Answers the using-controller question from the global library, with no context object.
 */
#include "HUD/MenuUserWidget.h"

#include "Core/GlobalFunctionLibrary.h"

UMenuUserWidget::UMenuUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UMenuUserWidget::IsUsingController()
{
	return UGlobalFunctionLibrary::IsUsingController(nullptr);
}
