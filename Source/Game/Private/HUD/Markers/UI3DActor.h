#pragma once

// AUI3DActor: an objective marker in the world: attached to a target, it carries what the HUD
// draws for it (its objective, kind, name, area) on the objectives canvas, and the target's map
// presence (a point and an area). Its screen marker follows with the map and world-space UI.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Internationalization/Text.h"

#include "UI3DActor.generated.h"

class AObjective;
class UCanvasPanel;
class UObjectOnMapComponent;
class UUserWidget;

UCLASS(Blueprintable)
class AUI3DActor : public AActor
{
	GENERATED_BODY()

public:
	AUI3DActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The objective the marker stands for, and whether it is a primary one.
	UFUNCTION(BlueprintCallable, Category = "Marker")
	void SetObjectiveIfQuest(AObjective* InObjective, bool bInPrimary);

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	bool bIsTracked = false;

	// 1 for a primary objective, 2 for any other.
	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	uint8 MarkerKind = 0;

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	TObjectPtr<UCanvasPanel> ParentCanvas;

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	FText NameText;

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	TObjectPtr<AActor> TargetActor;

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	bool bIsArea = false;

	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	float AreaRadius = 0.f;

	// The marker's on-screen widget (the blueprint's).
	UPROPERTY(BlueprintReadWrite, Category = "Marker")
	TObjectPtr<UUserWidget> MarkerWidget;

	UPROPERTY(BlueprintReadOnly, Category = "Marker")
	TObjectPtr<AObjective> Objective;

	UPROPERTY(BlueprintReadOnly, Category = "Marker")
	bool bPrimary = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Marker")
	TObjectPtr<UObjectOnMapComponent> ObjectOnMapAreaComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Marker")
	TObjectPtr<UObjectOnMapComponent> ObjectOnMapComponent;

	// The distance test's result.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bMarker3DVisible = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bIsTarget = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	bool bIsExplosionIndicator = false;

	// Subtracted from the shown distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Marker")
	float MarkerRadius = 0.f;

	UFUNCTION(BlueprintCallable, Category = "Marker")
	void SetMaxDistanceToHide(float NewDistance) { MaxDistanceToHide = NewDistance; }

	float MaxDistanceToHide = -1.f;
};
