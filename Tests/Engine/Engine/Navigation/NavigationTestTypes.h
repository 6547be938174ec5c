#pragma once

// Building blocks for the navigation suite: blocking boxes, a box carrying a modifier component,
// a dearer area, a toll area and a filter that shuns the dearer one.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "NavAreas/NavArea.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavModifierComponent.h"

#include "NavigationTestTypes.generated.h"

// A box that blocks everything: floors, walls, obstacles.
UCLASS()
class ANavTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ANavTestBlock();

	UPROPERTY(VisibleAnywhere, Category = "Test")
	UBoxComponent* Box = nullptr;
};

// A box nothing collides with but queries, carrying a modifier that takes the box's shape.
UCLASS()
class ANavTestModifierActor : public AActor
{
	GENERATED_BODY()

public:
	ANavTestModifierActor();

	UPROPERTY(VisibleAnywhere, Category = "Test")
	UBoxComponent* Box = nullptr;

	UPROPERTY(VisibleAnywhere, Category = "Test")
	UNavModifierComponent* Modifier = nullptr;
};

UCLASS()
class UNavTestArea_Mud : public UNavArea
{
	GENERATED_BODY()

public:
	UNavTestArea_Mud(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Plain ground to walk, but each entry costs a fixed toll.
UCLASS()
class UNavTestArea_Toll : public UNavArea
{
	GENERATED_BODY()

public:
	UNavTestArea_Toll(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UNavTestFilter_NoMud : public UNavigationQueryFilter
{
	GENERATED_BODY()

public:
	UNavTestFilter_NoMud(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
