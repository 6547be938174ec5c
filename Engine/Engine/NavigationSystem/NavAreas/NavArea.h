#pragma once

// UNavArea: a kind of navigation ground and what crossing it costs. The class (its default
// object) is what counts: modifiers name an area class, the navigation data gives each class an
// area id, and filters read the class defaults for their costs.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "NavArea.generated.h"

UCLASS(Abstract, Config = Engine, Blueprintable)
class UNavArea : public UObject
{
	GENERATED_BODY()

public:
	UNavArea(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Cost multiplier per centimetre travelled in the area (1 = plain ground).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "NavArea", Config)
	float DefaultCost = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "NavArea")
	FColor DrawColor = FColor(127, 127, 255, 255);

	float GetFixedAreaEnteringCost() const { return FixedAreaEnteringCost; }
	// Polygon flags of the area; query filters include or exclude by them.
	int32 GetAreaFlags() const { return AreaFlags; }
	bool HasFlags(int32 InFlags) const { return (InFlags & AreaFlags) != 0; }
	// Areas that cannot be walked at all (the null area) remove the navigation under them.
	virtual bool IsWalkable() const { return true; }
	virtual bool IsLowArea() const { return false; }

	// Default object of an area class (null for a class that is not an area).
	static const UNavArea* GetAreaDefault(const UClass* AreaClass);

protected:
	// Cost added once when a path enters the area from another one.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "NavArea", Config)
	float FixedAreaEnteringCost = 0.f;

	UPROPERTY(EditAnywhere, Category = "NavArea")
	int32 AreaFlags = 1;
};
