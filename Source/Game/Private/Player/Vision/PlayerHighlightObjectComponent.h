#pragma once

// UPlayerHighlightObjectComponent: makes highlightable objects glow for the player. Each actor
// with IObjectHighlightInterface names the meshes that should glow; the component pulses one
// scalar parameter on their materials with a looping curve, stronger in detective mode. The
// reported meshes are re-read every RefreshTime seconds, and only for actors the player can see
// (a mesh drawn within the last second), so off-screen objects cost nothing.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/Vision/ObjectHighlightInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlayerHighlightObjectComponent.generated.h"

class AActor;
class UCurveFloat;
class UDetectiveModeComponent;
class UMeshComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerHighlightObjectComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerHighlightObjectComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The pulse over time; without one the pulse is 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Highlight")
	TObjectPtr<UCurveFloat> HighlightCurve;

	// Seconds between re-reads of the reported meshes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Highlight")
	float RefreshTime = 0.5f;

	// The scalar material parameter that receives the pulse.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Highlight")
	FName MaterialParameterName;

	// For actors that appear during play; only an actor with the highlight interface is taken,
	// and one already known keeps its meshes.
	UFUNCTION(BlueprintCallable, Category = "Highlight")
	void AddHighlightObject(AActor* Actor);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Highlight")
	static FMeshHighlightData MakeHighlightData(UMeshComponent* _Mesh, bool _bActive, bool _bHighlightOnlySpecifiedMaterials,
		const TArray<int32>& _SpecificMetrialSlots);

	// Drops actors that are gone and re-reads the meshes of the visible ones.
	void UpdateHighlightObjects();

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
	bool IsRecentlyRendered(const UMeshComponent& Mesh) const;
	void ApplyHighlightValue(const FMeshHighlightData& Entry, float Value) const;

	float RefreshAccumulator = 0.0f;
	float CurveTime = 0.0f;
	TMap<TWeakObjectPtr<AActor>, TArray<FMeshHighlightData>> HighlightObjects;
	TWeakObjectPtr<UDetectiveModeComponent> DetectiveMode;
};
