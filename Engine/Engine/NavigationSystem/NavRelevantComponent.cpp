/*
 * Supplies the default bounds and refresh steps for components that affect navigation. Readers of
 * Bounds go through the virtual CalcAndCacheBounds first, so a subclass overriding it changes both
 * GetNavigationBounds and the refresh.
 */
#include "NavRelevantComponent.h"

#include "AI/Navigation/NavigationSystemBase.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

UNavRelevantComponent::UNavRelevantComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bAttachToOwnersRoot(true)
{
	bCanEverAffectNavigation = true;
}

FBox UNavRelevantComponent::GetNavigationBounds() const
{
	CalcAndCacheBounds();
	return Bounds;
}

void UNavRelevantComponent::CalcAndCacheBounds() const
{
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	// Without an owner or root component, Bounds becomes an invalid, empty box.
	Bounds = Root ? Root->CalcBounds(Root->GetComponentTransform()).GetBox() : FBox(ForceInit);
}

void UNavRelevantComponent::GetNavigationModifiers(TArray<FAreaNavModifier>& /*OutModifiers*/) const
{
}

// The cache is renewed even while unregistered, but navigation is told only about a registered
// component.
void UNavRelevantComponent::RefreshNavigationModifiers()
{
	CalcAndCacheBounds();
	if (IsRegistered())
	{
		FNavigationSystem::UpdateComponentData(*this);
	}
}

void UNavRelevantComponent::OnRegister()
{
	Super::OnRegister();
	CalcAndCacheBounds();
}

void UNavRelevantComponent::OnUnregister()
{
	Super::OnUnregister();
}
