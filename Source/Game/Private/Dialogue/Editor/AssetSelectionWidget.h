#pragma once

// UAssetSelectionWidget: the editor's asset picker: lists assets or classes from the asset
// registry and loads a blueprint class by its typed name from the content folder.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Templates/SubclassOf.h"

#include "AssetSelectionWidget.generated.h"

UCLASS(Blueprintable)
class UAssetSelectionWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	// The class searched; none means any object.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Selection")
	TSubclassOf<UObject> ClassType;

	// Lists classes derived from ClassType instead of assets of it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Selection")
	bool bFindClass = false;

	UFUNCTION(BlueprintCallable, Category = "Asset Selection")
	TArray<FName> GetFiles(const FString& NameFilter);

	// A blueprint class by its class name ("BP_Guard_C"); names holding a path are refused.
	UFUNCTION(BlueprintCallable, Category = "Asset Selection")
	UClass* GetClassByName(FName Name);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Asset Selection")
	UObject* GetFileByPath(FName Path, UClass* ClassName);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Asset Selection")
	FName GetFilePath(UObject* Object);

	UFUNCTION(BlueprintCallable, Category = "Asset Selection")
	void FindInContentBrowser(FName /*Name*/) {}

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Asset Selection")
	FName GetFromContentBrowser() { return NAME_None; }

	UFUNCTION(BlueprintImplementableEvent, Category = "Asset Selection")
	FName GetCurrentValue() const;

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Asset Selection")
	void SetValue(FName ObjectPath);
};
