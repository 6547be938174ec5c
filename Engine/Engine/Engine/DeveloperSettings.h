#pragma once

// UDeveloperSettings: the base of settings classes whose values come from their ini section
// (declare the class with Config=Game or Config=Engine and DefaultConfig, and the values with
// UPROPERTY(Config)); GetDefault<T>() gives the loaded values.

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "DeveloperSettings.generated.h"

UCLASS(Abstract)
class UDeveloperSettings : public UObject
{
	GENERATED_BODY()

public:
	// Where the settings are listed: "Project".
	virtual FName GetContainerName() const;
	// The group within the container: CategoryName when set, else "Engine" or "Game" by the
	// class's config file, else "General".
	virtual FName GetCategoryName() const;
	// The entry within the group: SectionName when set, else the class's name.
	virtual FName GetSectionName() const;

protected:
	FName CategoryName;
	FName SectionName;
};
