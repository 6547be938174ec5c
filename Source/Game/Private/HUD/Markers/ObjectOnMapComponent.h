#pragma once

// UObjectOnMapComponent: the map icon of an actor: what the map shows for it and where.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "ObjectOnMapComponent.generated.h"

class UTexture2D;

// The kind of image the map shows for a point of interest.
UENUM(BlueprintType)
enum class EMapPOIType : uint8
{
	VE_PlayerPosition = 0,
	VE_QuestMarker = 1,
	VE_Custom = 2,
	VE_Placeable = 3,
	VE_Area = 4,
	VE_Loot = 5,
	VE_Enemy = 6,
	VE_NPC = 7,
	VE_POI = 8,
	VE_NPCActive = 9,
};

UCLASS(Blueprintable, ClassGroup = "HUD", meta = (BlueprintSpawnableComponent))
class UObjectOnMapComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UObjectOnMapComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Map")
	void ActivateIcon();

	UFUNCTION(BlueprintCallable, Category = "Map")
	void DeactivateIcon();

	UFUNCTION(BlueprintCallable, Category = "Map")
	void ChangeIcon(UTexture2D* NewIcon);

	// The owner died: its icon goes off the map.
	UFUNCTION(BlueprintCallable, Category = "Map")
	void OnDeath();

	// No enemy perceives the player any more: a living owner's icon goes off the map.
	void OnZeroVisualAttentionReached();

	// Where the icon stands on the map: this component's world location.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Map")
	FVector GetMapLocation() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	TObjectPtr<UTexture2D> Icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	FText Description;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	bool bIsArea = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	float AreaRadius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	FLinearColor CustomColor = FLinearColor::White;

	UPROPERTY(BlueprintReadOnly, Category = "Map")
	bool bIconActive = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	EMapPOIType Type = EMapPOIType::VE_POI;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	bool bShowOnIntranetMap = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	bool bShowOnFogOfWar = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	bool bActivateOnStart = true;

	// Drawing order of the icon on the map.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	int32 Z = 0;

public:
	// The player marked the icon: it stays on the minimap when its owner is far away.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	bool bIsMarkedByPlayer = false;

	// The minimap's id of the icon; -1 while it is not on the minimap.
	int32 MinimapIndex = -1;
	bool bShownOnMinimap = false;

	// The minimap shows the icon only on its edge, never inside.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Map")
	bool bShowOnlyOnEdgeOnMinimap = false;
};
