#pragma once

// UNavModifierComponent: gives the navigation under its owner's collision an area class (by
// default the null area, which removes it): doors, hazards, props AI should walk around.

#include "CoreMinimal.h"
#include "NavRelevantComponent.h"
#include "Templates/SubclassOf.h"

#include "NavModifierComponent.generated.h"

class UNavArea;

UENUM()
enum class ENavigationDataResolution : uint8
{
	Low,
	Default,
	High,
	Invalid,
};

UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UNavModifierComponent : public UNavRelevantComponent
{
	GENERATED_BODY()

public:
	UNavModifierComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void SetAreaClass(TSubclassOf<UNavArea> NewAreaClass);

	void GetNavigationModifiers(TArray<FAreaNavModifier>& OutModifiers) const override;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Navigation")
	TSubclassOf<UNavArea> AreaClass;

	// Half size of the box around the owner used when it has no collision to take the shape from.
	UPROPERTY(EditAnywhere, Category = "Navigation")
	FVector FailsafeExtent = FVector(100.0, 100.0, 100.0);

	UPROPERTY(EditAnywhere, Category = "Navigation")
	ENavigationDataResolution NavMeshResolution = ENavigationDataResolution::Invalid;

	UPROPERTY(EditAnywhere, Category = "Navigation")
	uint8 bIncludeAgentHeight : 1;

protected:
	// A box in the world and its rotation; the box is expressed in the frame of the rotation.
	struct FRotatedBox
	{
		FBox Box;
		FQuat Quat;

		FRotatedBox() : Box(ForceInit), Quat(FQuat::Identity) {}
		FRotatedBox(const FBox& InBox, const FQuat& InQuat) : Box(InBox), Quat(InQuat) {}
	};

	// One box per collision element of the owner's colliding primitive components.
	void CalcAndCacheBounds() const override;

	mutable TArray<FRotatedBox> ComponentBounds;
};
