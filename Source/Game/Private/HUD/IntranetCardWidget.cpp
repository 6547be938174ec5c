/*
 * Listens on the shared using-controller delegate from initialisation until destruction and looks
 * up the owning player's HUD once. The delegate lives outside the widget, so registration and
 * removal have to stay paired.
 */
#include "HUD/IntranetCardWidget.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyHUD.h"
#include "GameFramework/PlayerController.h"

namespace IntranetCardWidgetPrivate
{
// Copying a dynamic delegate keeps only the bindings that can still run.
void DropDeadListeners(FOnUsingControllerChangeDelegate& Delegate)
{
	const FOnUsingControllerChangeDelegate Live = Delegate;
	Delegate = Live;
}
} // namespace IntranetCardWidgetPrivate

UIntranetCardWidget::UIntranetCardWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UIntranetCardWidget::NativeOnInitialized()
{
	Super::NativeOnInitialized();

	FOnUsingControllerChangeDelegate& Delegate = UGlobalFunctionLibrary::GetOnUsingControllerChange();
	IntranetCardWidgetPrivate::DropDeadListeners(Delegate);
	FScriptDelegate Binding;
	// Bound by name: the text must match the UFUNCTION in the header, and the compiler does not
	// check it.
	Binding.BindUFunction(this, TEXT("OnControllerChange"));
	Delegate.AddRepeated(Binding);

	if (APlayerController* Player = GetOwningPlayer())
	{
		CachedHUD = Cast<AMyHUD>(Player->GetHUD());
	}
}

void UIntranetCardWidget::BeginDestroy()
{
	// The class default object never went through NativeOnInitialized, so it has no binding to
	// remove.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		FOnUsingControllerChangeDelegate& Delegate = UGlobalFunctionLibrary::GetOnUsingControllerChange();
		Delegate.RemoveAll(this);
		IntranetCardWidgetPrivate::DropDeadListeners(Delegate);
	}
	Super::BeginDestroy();
}
