#pragma once

// AFieldSystemActor: a field placed in the world (a geometry collection's initialisation field, or
// one that breaks it). Blueprints of it are spawned where the field should act.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "FieldSystemActor.generated.h"

class UFieldSystemComponent;

UCLASS(Blueprintable)
class AFieldSystemActor : public AActor
{
	GENERATED_BODY()

public:
	AFieldSystemActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFieldSystemComponent* GetFieldSystemComponent() const { return FieldSystemComponent; }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Field")
	UFieldSystemComponent* FieldSystemComponent = nullptr;
};
