/*
 * Takes the group's text label out of the world when play begins, with end of play and
 * uninitialisation as later chances to do so. All three go through DestroyLabel, which can be
 * called repeatedly.
 */
#include "Debug/AIGroupEditorHelperComponent.h"

#include "Components/TextRenderComponent.h"

UAIGroupEditorHelperComponent::UAIGroupEditorHelperComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UAIGroupEditorHelperComponent::DestroyLabel(bool bHideFirst)
{
	UTextRenderComponent* Label = TextRender.Get();
	// Catches a label that was never set, already collected, or marked for destruction by an
	// earlier call.
	if (!Label || Label->IsBeingDestroyed())
	{
		return;
	}
	if (bHideFirst)
	{
		Label->SetVisibility(false, true);
	}
	Label->UnregisterComponent();
	Label->DestroyComponent();
}

void UAIGroupEditorHelperComponent::BeginPlay()
{
	Super::BeginPlay();
	DestroyLabel(true);
	SetComponentTickEnabled(false);
}

void UAIGroupEditorHelperComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	DestroyLabel(false);
}

void UAIGroupEditorHelperComponent::UninitializeComponent()
{
	DestroyLabel(false);
	Super::UninitializeComponent();
}
