#include "Misc/VendorPluginStandIn.h"

#include "HAL/IConsoleManager.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogVendorPlugin, Log, All);

FVendorPluginStandIn::FVendorPluginStandIn(const TCHAR* InPluginName, const TCHAR* InRuntimeModuleName)
	: PluginName(InPluginName)
	, RuntimeModuleName(InRuntimeModuleName)
{
	FModuleManager::RegisterOnDemandModule(InRuntimeModuleName, []() -> IModuleInterface* { return new FDefaultModuleImpl(); });
}

void FVendorPluginStandIn::SetRuntimePresent(bool bPresent)
{
	if (bPresent)
	{
		FModuleManager::Get().LoadModule(RuntimeModuleName);
	}
	else
	{
		FModuleManager::Get().UnloadModule(RuntimeModuleName);
	}
	RegisterRuntimeVariables(bPresent);
}

void FVendorPluginStandIn::AddRuntimeVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, TFunction<void(int32)> OnSet)
{
	FRuntimeVariable& Variable = RuntimeVariables.AddDefaulted_GetRef();
	Variable.Name = Name;
	Variable.DefaultValue = DefaultValue;
	Variable.Help = Help;
	Variable.OnSet = std::move(OnSet);
}

void FVendorPluginStandIn::RegisterRuntimeVariables(bool bPresent)
{
	IConsoleManager& Console = IConsoleManager::Get();
	for (const FRuntimeVariable& Variable : RuntimeVariables)
	{
		IConsoleVariable* Existing = Console.FindConsoleVariable(*Variable.Name);
		if (!bPresent)
		{
			if (Existing)
			{
				// No state kept: the next runtime starts from the plugin's default.
				Console.UnregisterConsoleObject(Existing, false);
			}
			continue;
		}
		if (Existing)
		{
			continue;
		}
		IConsoleVariable* Registered = Console.RegisterConsoleVariable(*Variable.Name, Variable.DefaultValue, *Variable.Help);
		if (Registered && Variable.OnSet)
		{
			Registered->SetOnChangedCallback(FConsoleVariableDelegate::CreateLambda(
				[OnSet = Variable.OnSet](IConsoleVariable* Changed) { OnSet(Changed->GetInt()); }));
		}
	}
}

bool FVendorPluginStandIn::IsRuntimePresent() const
{
	return FModuleManager::Get().IsModuleLoaded(RuntimeModuleName);
}

int32 FVendorPluginStandIn::CountCalls(FName Function) const
{
	int32 Count = 0;
	for (const FVendorPluginCall& Call : Calls)
	{
		Count += Call.Function == Function ? 1 : 0;
	}
	return Count;
}

const FVendorPluginCall* FVendorPluginStandIn::FindLastCall(FName Function) const
{
	for (int32 Index = Calls.Num() - 1; Index >= 0; --Index)
	{
		if (Calls[Index].Function == Function)
		{
			return &Calls[Index];
		}
	}
	return nullptr;
}

void FVendorPluginStandIn::Reset()
{
	SetRuntimePresent(false);
	Calls.Reset();
	ResetState();
}

void FVendorPluginStandIn::RecordCall(FName Function, TArray<FString> Arguments)
{
	FVendorPluginCall& Call = Calls.AddDefaulted_GetRef();
	Call.Function = Function;
	Call.Arguments = MoveTemp(Arguments);
}

bool FVendorPluginStandIn::CanChange(const TCHAR* What) const
{
	if (IsRuntimePresent())
	{
		return true;
	}
	UE_LOG(LogVendorPlugin, Warning, TEXT("%s: cannot set %s, the %s runtime is not loaded on this machine"),
		*PluginName, What, *RuntimeModuleName.ToString());
	return false;
}

bool FVendorPluginStandIn::SetFeatureSupported(FVendorPluginFeature& Feature, bool bSupported, const TCHAR* What)
{
	if (!CanChange(What))
	{
		return false;
	}
	Feature.bSupported = bSupported;
	return true;
}

void FVendorPluginStandIn::SetFeatureMode(FVendorPluginFeature& Feature, FName Function, int32 Mode)
{
	RecordCall(Function, { LexToString(Mode) });
	// Off is always possible, so a feature whose support went away can still be switched off.
	if (Mode == 0 || IsFeatureSupported(Feature))
	{
		Feature.Mode = Mode;
	}
}
