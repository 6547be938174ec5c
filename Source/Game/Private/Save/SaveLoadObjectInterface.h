#pragma once

// ISaveLoadObjectInterface: anything whose state survives a save. The save creator registers
// implementers under their save id and calls the hooks around reading and writing their data.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "SaveLoadObjectInterface.generated.h"

UINTERFACE(BlueprintType)
class USaveLoadObjectInterface : public UInterface
{
	GENERATED_BODY()
};

class ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, Category = "Save")
	void OnLoaded();

	UFUNCTION(BlueprintImplementableEvent, Category = "Save")
	void OnPreSave();

	// False keeps the object's path name as its id.
	virtual bool UsesCustomSaveId() const { return true; }
	virtual void OnBeforeLoad() {}
	// Runs just after the object's data is read, before the OnLoaded event.
	virtual void OnAfterLoad() {}
	// Runs just before the object is written, before the OnPreSave event.
	virtual void OnBeforeSave() {}
	// The full path name of the implementing object.
	virtual FString GetSaveId() const;
};
