#pragma once

// UObjectOnMapComponent: the map icon of an actor: what the map shows for it and where.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "ObjectOnMapComponent.generated.h"

class UTexture2D;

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
};
