/*
 * Records life-cycle hooks as text in one static log that outlives each test, so entries stay
 * until somebody clears them; start-up hooks log after the base class has run, Destruct before it,
 * while ticks are only counted.
 */
#include "WidgetTestTypes.h"

TArray<FString>& UTestLifecycleWidget::GetHookLog()
{
	static TArray<FString> Log;
	return Log;
}

void UTestLifecycleWidget::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	GetHookLog().Add(GetName() + TEXT(".Initialized"));
}

void UTestLifecycleWidget::NativePreConstruct()
{
	Super::NativePreConstruct();
	GetHookLog().Add(GetName() + TEXT(".PreConstruct"));
}

void UTestLifecycleWidget::NativeConstruct()
{
	Super::NativeConstruct();
	GetHookLog().Add(GetName() + TEXT(".Construct"));
}

void UTestLifecycleWidget::NativeDestruct()
{
	GetHookLog().Add(GetName() + TEXT(".Destruct"));
	Super::NativeDestruct();
}

void UTestLifecycleWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	++TickCount;
}
