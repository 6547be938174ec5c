#pragma once

// UPhysicsConstraintTemplate: one joint of a physics asset; its instance is copied into every
// component made from the asset.

#include "CoreMinimal.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "PhysicsConstraintTemplate.generated.h"

UCLASS()
class UPhysicsConstraintTemplate : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Joint")
	FConstraintInstance DefaultInstance;
};
