#pragma once

// UNavRelevantComponent: a component that changes the navigation of its owner's place without
// being collision geometry (modifier areas).

#include "CoreMinimal.h"
#include "AI/NavigationModifier.h"
#include "Components/ActorComponent.h"

#include "NavRelevantComponent.generated.h"

UCLASS(Abstract)
class UNavRelevantComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UNavRelevantComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// World box of what this component affects (recomputed by CalcAndCacheBounds).
	FBox GetNavigationBounds() const;
	// Areas this component gives to the navigation.
	virtual void GetNavigationModifiers(TArray<FAreaNavModifier>& OutModifiers) const;
	// Recomputes the bounds and has the navigation system rebuild what they cover.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void RefreshNavigationModifiers();

	void OnRegister() override;
	void OnUnregister() override;

	// Follow the owner's root (its transform) rather than a place of their own.
	UPROPERTY()
	uint8 bAttachToOwnersRoot : 1;

protected:
	virtual void CalcAndCacheBounds() const;

	mutable FBox Bounds = FBox(ForceInit);
};
