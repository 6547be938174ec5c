/*
 * Holds the area class that the volume's box passes on through GetNavigationModifiers;
 * SetAreaClass also notifies the navigation system, which writing AreaClass directly does not.
 */
#pragma once

// ANavModifierVolume: a box of the level whose navigation gets an area class.

#include "CoreMinimal.h"
#include "AI/NavigationModifier.h"
#include "GameFramework/Volume.h"
#include "Templates/SubclassOf.h"

#include "NavModifierVolume.generated.h"

class UNavArea;

UCLASS(Blueprintable)
class ANavModifierVolume : public AVolume
{
	GENERATED_BODY()

public:
	ANavModifierVolume();

	// Called without an argument this sets a null class, not the constructor's UNavArea_Null.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void SetAreaClass(TSubclassOf<UNavArea> NewAreaClass = nullptr);
	TSubclassOf<UNavArea> GetAreaClass() const { return AreaClass; }

	void GetNavigationModifiers(TArray<FAreaNavModifier>& OutModifiers) const;

	void PostInitializeComponents() override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Default")
	TSubclassOf<UNavArea> AreaClass;
};
