#include "HUD/Menus/MenuUserWidget.h"

#include "Core/Library/GlobalFunctionLibrary.h"

UMenuUserWidget::UMenuUserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UMenuUserWidget::IsUsingController()
{
	return UGlobalFunctionLibrary::IsUsingController(nullptr);
}

UMenuUserWidget::FNavigationState& UMenuUserWidget::GetNavigationState()
{
	static FNavigationState State;
	return State;
}

void UMenuUserWidget::NativeConstruct()
{
	Super::NativeConstruct();
	FNavigationState& State = GetNavigationState();
	State.LastDirection = NoNavigationDirection;
	State.LeftStickX = 0.f;
	State.LeftStickY = 0.f;
	HandleUsingController();
}
