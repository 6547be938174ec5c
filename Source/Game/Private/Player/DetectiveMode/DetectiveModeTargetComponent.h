#pragma once

// UDetectiveModeTargetComponent: makes its owner something the detective mode outlines. The owner
// (an IDetectiveModeInterface) says which meshes; the component scales their bounds, switches
// their custom depth and swaps their slot materials, and remembers what it changed so that it can
// put everything back.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/DetectiveMode/DetectiveModeTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DetectiveModeTargetComponent.generated.h"

class UGameplayActivationComponent;
class UMaterialInterface;
class UMaterialOverrideComponent;
class UMeshComponent;
class UPlayerDetectiveModeManager;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UDetectiveModeTargetComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDetectiveModeTargetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;
	void UninitializeComponent() override;

	// Outlines the owner's meshes once per activation; bRefresh asks the owner for its data with
	// its conditions every time.
	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void ActivateOutline(UMaterialInterface* Material, float BoundsMultiplier, bool bRefresh);

	// Puts back bounds, custom depth and materials.
	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void RemoveAllOutlines();

	// The owner is switched on for gameplay (always without an activation component).
	UFUNCTION(BlueprintPure, Category = "DetectiveMode")
	bool IsTargetActive() const;

	UFUNCTION(BlueprintPure, Category = "DetectiveMode")
	bool IsOutlineActive() const { return bOutlineActive; }

private:
	struct FSavedMeshState
	{
		bool bCustomDepthSwitchedOn = false;
		TArray<TPair<int32, TWeakObjectPtr<UMaterialInterface>>> Materials;
	};

	void ApplyOutlineToMesh(const FDetectiveModeMeshData& Entry, UMeshComponent* Mesh, UMaterialInterface* Material);
	void SwitchCustomDepth(UMeshComponent* Mesh, bool bEnable);

	UPlayerDetectiveModeManager* Manager = nullptr;
	UMaterialOverrideComponent* MaterialOverride = nullptr;
	UGameplayActivationComponent* ActivationComponent = nullptr;
	TArray<FDetectiveModeMeshData> OutlineData;
	TMap<TWeakObjectPtr<UMeshComponent>, FSavedMeshState> SavedMeshes;
	bool bOutlineActive = false;
	bool bOutlineDataGathered = false;
	float BoundsMultiplierApplied = 1.0f;
};
