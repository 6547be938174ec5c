#pragma once

// USkarnAerialHealthComponent: the flying heavy machine's health: hits on its weak points (listed
// bones) do WeakPointDamageMultiplier times their damage.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"

#include "SkarnAerialHealthComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Health", meta = (BlueprintSpawnableComponent))
class USkarnAerialHealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	USkarnAerialHealthComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnTakeDamage(FDamageInfo& Info) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	float WeakPointDamageMultiplier = 2.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	TArray<FName> WeakPointNames;
};
