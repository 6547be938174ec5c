#pragma once

// USoundClass: a group of sounds (music, effects, voices) with a volume and pitch. Classes form a
// tree: a child's volume and pitch are multiplied by its parents'. Sound mixes adjust classes.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SoundClass.generated.h"

USTRUCT(BlueprintType)
struct FSoundClassProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "General")
	float Volume = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "General")
	float Pitch = 1.0f;
};

UCLASS(BlueprintType)
class USoundClass : public UObject
{
	GENERATED_BODY()

public:
	USoundClass(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Makes Parent this class's parent, keeping both sides of the tree in step (null: a root).
	void SetParent(USoundClass* Parent);
	// True when this is Other or one of Other's descendants.
	bool IsChildOf(const USoundClass* Other) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "General")
	FSoundClassProperties Properties;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "General")
	TArray<TObjectPtr<USoundClass>> ChildClasses;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "General")
	TObjectPtr<USoundClass> ParentClass;
};
