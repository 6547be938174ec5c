#pragma once

// AUI3DActor: the HUD's marker actor, one per objective target (and the custom and explosion
// markers content spawns). It carries the target's map presence; its screen marker follows with
// the map and world-space UI.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"

#include "UI3DActor.generated.h"

class UCanvasPanel;
class UObjectOnMapComponent;
class UUserWidget;

UCLASS(Blueprintable)
class AUI3DActor : public AActor
{
	GENERATED_BODY()

public:
	AUI3DActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Marker")
	TObjectPtr<UObjectOnMapComponent> ObjectOnMapAreaComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Marker")
	TObjectPtr<UObjectOnMapComponent> ObjectOnMapComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bIsArea = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bMarker3DVisible = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bIsTarget = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bIsTracked = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bIsExplosionIndicator = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	TObjectPtr<AActor> TargetActor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	float AreaRadius = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	TObjectPtr<UUserWidget> MarkerWidget;

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	TObjectPtr<UCanvasPanel> ParentCanvas;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	float MarkerRadius = 0.f;

	UFUNCTION(BlueprintCallable, Category = "Marker")
	void SetMaxDistanceToHide(float NewDistance) { MaxDistanceToHide = NewDistance; }

	UFUNCTION(BlueprintImplementableEvent, Category = "Marker")
	void SetObjectiveIfQuest(AActor* Objective, bool bIsMainQuest);

	FText ObjectiveName;
	// 0 custom marker, 1 primary objective, 2 other objective.
	uint8 MarkerCategory = 0;
	float MaxDistanceToHide = -1.f;
};
