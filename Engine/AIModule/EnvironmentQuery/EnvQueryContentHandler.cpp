// Environment queries from content files:
//   {"Type": "EnvQuery", "Options": [{"Generator": <node>, "Tests": [<node>, ...]}, ...]}
// where a node is {"Class": "/Script/AIModule.EnvQueryTest_Trace", "Properties": {...},
// "Bindings": {"<data-provider value>": {"ParamName": "Radius"} | {"Class": ..., "Properties": {...},
// "DataField": ...}}}. A node naming a missing class or a property it cannot set is dropped with
// the error; an option without its generator is dropped; the rest of the query loads.

#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "DataProviders/AIDataProvider.h"
#include "DataProviders/AIDataProvider_QueryParams.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvironmentQuery/EnvQueryOption.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace EnvQueryContentHandlerPrivate
{
// Binds the data-provider value named Key of Node to the provider Value describes.
void ApplyBinding(FContentLoadContext& Context, UObject* Node, const FString& Key, const FContentValue& Value, const FString& Path)
{
	// CastField gives null for a property that is not a struct, so one test covers both a missing
	// name and a wrong kind. The IsChildOf check is what makes the typed pointer taken from the
	// node further down valid.
	const FStructProperty* Property = CastField<FStructProperty>(Node->GetClass()->FindPropertyByName(FName(*Key)));
	if (!Property || !Property->Struct || !Property->Struct->IsChildOf(FAIDataProviderValue::StaticStruct()))
	{
		Context.AddError(Path, FString::Printf(TEXT("'%s' is not a data-provider value of %s"), *Key, *Node->GetClass()->GetName()));
		return;
	}
	if (!Value.IsObject())
	{
		Context.AddError(Path, FString::Printf(TEXT("expected a binding object, got %s"), Value.DescribeType()));
		return;
	}
	// Without "Class" the binding is the short form: {"ParamName": "Radius"} makes a
	// query-parameter provider.
	UClass* ProviderClass = UAIDataProvider_QueryParams::StaticClass();
	if (const FContentValue* ClassValue = Value.Find(TEXT("Class")))
	{
		FString Problem;
		ProviderClass = ClassValue->IsString() ? FContentLoadContext::ResolveClass(ClassValue->AsString(), UAIDataProvider::StaticClass(), Problem) : nullptr;
		// A "Class" that is not a string leaves Problem empty and gets the general message.
		// Abstract classes are refused because NewObject cannot make one.
		if (!ProviderClass || ProviderClass->HasAnyClassFlags(CLASS_Abstract))
		{
			Context.AddError(Path + TEXT(".Class"), Problem.IsEmpty() ? FString(TEXT("expected a data provider class")) : Problem);
			return;
		}
	}
	// The node is the provider's outer, so the provider lives inside the node it feeds.
	UAIDataProvider* Provider = NewObject<UAIDataProvider>(Node, ProviderClass);
	FContentPropertyWriter Writer(Context);
	if (const FContentValue* Properties = Value.Find(TEXT("Properties")))
	{
		Writer.ApplyToObject(Provider, *Properties, Path + TEXT(".Properties"));
	}
	// Applied after "Properties", so this ParamName wins over one written there.
	if (const FContentValue* ParamName = Value.Find(TEXT("ParamName")))
	{
		UAIDataProvider_QueryParams* QueryParams = Cast<UAIDataProvider_QueryParams>(Provider);
		if (!QueryParams || !ParamName->IsString() || ParamName->AsString().IsEmpty())
		{
			Context.AddError(Path + TEXT(".ParamName"), TEXT("expected a parameter name of a query-parameter binding"));
			return;
		}
		QueryParams->ParamName = FName(*ParamName->AsString());
	}
	FAIDataProviderValue* ProviderValue = Property->ContainerPtrToValuePtr<FAIDataProviderValue>(Node);
	if (const FContentValue* DataField = Value.Find(TEXT("DataField")))
	{
		// The field must exist on the chosen provider class: "FloatValue" passes for a
		// query-parameter provider. Without "DataField" the value keeps the field name it already
		// has.
		if (!DataField->IsString() || !ProviderClass->FindPropertyByName(FName(*DataField->AsString())))
		{
			Context.AddError(Path + TEXT(".DataField"), FString::Printf(TEXT("%s has no such field"), *ProviderClass->GetName()));
			return;
		}
		ProviderValue->DataField = FName(*DataField->AsString());
	}
	// Nothing can fail from here on. The node's value is written only after the checks, so a
	// rejected binding leaves it as it was.
	ProviderValue->DataBinding = Provider;
}

// A generator or test of class TBase; null (reported) when it cannot be used as written.
template<class TBase>
TBase* BuildNode(FContentLoadContext& Context, const FContentValue& Value, const FString& Path, UObject* Outer)
{
	if (!Value.IsObject())
	{
		Context.AddError(Path, FString::Printf(TEXT("expected a node object, got %s"), Value.DescribeType()));
		return nullptr;
	}
	const FString ClassText = Value.GetString(TEXT("Class"));
	FString Problem;
	// TBase limits what may be named, so a test class is not accepted where a generator is
	// expected. An empty class text skips the lookup and leaves Problem empty, which selects the
	// fallback message below.
	UClass* Class = ClassText.IsEmpty() ? nullptr : FContentLoadContext::ResolveClass(ClassText, TBase::StaticClass(), Problem);
	if (!Class || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		Context.AddError(Path + TEXT(".Class"), FString::Printf(TEXT("%s; the node is dropped"),
			Problem.IsEmpty() ? *FString::Printf(TEXT("'%s' is not a %s class that can be made"), *ClassText, *TBase::StaticClass()->GetName()) : *Problem));
		return nullptr;
	}
	const FString NodePath = FString::Printf(TEXT("%s (%s)"), *Path, *Class->GetName());
	TBase* Node = NewObject<TBase>(Outer, Class);
	// Property writing and bindings report into the shared context instead of returning a status,
	// so the error count before and after tells whether this node had trouble. Errors of earlier
	// nodes do not count against it.
	const int32 ErrorsBefore = Context.NumErrors();
	if (const FContentValue* Properties = Value.Find(TEXT("Properties")))
	{
		FContentPropertyWriter Writer(Context);
		Writer.ApplyToObject(Node, *Properties, NodePath + TEXT(".Properties"));
	}
	if (const FContentValue* Bindings = Value.Find(TEXT("Bindings")))
	{
		if (!Bindings->IsObject())
		{
			Context.AddError(NodePath + TEXT(".Bindings"), FString::Printf(TEXT("expected an object of bindings, got %s"), Bindings->DescribeType()));
		}
		else
		{
			for (int32 Index = 0; Index < Bindings->Num(); ++Index)
			{
				const FString& Key = Bindings->GetKey(Index);
				// A failed binding does not end the loop, so one load reports the problems of all
				// bindings of the node.
				ApplyBinding(Context, Node, Key, (*Bindings)[Index], NodePath + TEXT(".Bindings.") + Key);
			}
		}
	}
	// With 3 errors before and 5 now, the node is dropped, even though the properties without
	// errors were already written to it. Callers treat the null as "leave it out".
	if (Context.NumErrors() > ErrorsBefore)
	{
		Context.AddWarning(NodePath, TEXT("the node is dropped"));
		return nullptr;
	}
	return Node;
}

// Turns a parsed document into a UEnvQuery, building each option's generator first and then its
// tests through BuildNode. Problems go to the load context, and whatever could be built is kept.
class FEnvQueryContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		// RF_Public lets other packages refer to the query, and RF_Standalone keeps it from
		// garbage collection while nothing refers to it.
		UEnvQuery* Query = NewObject<UEnvQuery>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		const FContentValue* Options = Document.Find(TEXT("Options"));
		if (!Options || !Options->IsArray())
		{
			Context.AddError(TEXT("Options"), TEXT("expected an array of options"));
			// The query is returned without options rather than as null; a run of it fails in
			// FEnvQueryInstance::Setup.
			return Query;
		}
		for (int32 Index = 0; Index < Options->Num(); ++Index)
		{
			const FString Path = FString::Printf(TEXT("Options[%d]"), Index);
			const FContentValue& OptionValue = (*Options)[Index];
			// An option that is not an object is handled like one without a generator.
			const FContentValue* GeneratorValue = OptionValue.IsObject() ? OptionValue.Find(TEXT("Generator")) : nullptr;
			if (!GeneratorValue)
			{
				Context.AddError(Path + TEXT(".Generator"), TEXT("an option needs a generator; the option is dropped"));
				continue;
			}
			// Made before its generator and tests because it is their outer. A dropped option is
			// simply not added to the query.
			UEnvQueryOption* Option = NewObject<UEnvQueryOption>(Query);
			Option->Generator = BuildNode<UEnvQueryGenerator>(Context, *GeneratorValue, Path + TEXT(".Generator"), Option);
			if (!Option->Generator)
			{
				continue;
			}
			if (const FContentValue* Tests = OptionValue.Find(TEXT("Tests")))
			{
				// A "Tests" value of the wrong type costs only the tests: the option is still
				// added with its generator.
				if (!Tests->IsArray())
				{
					Context.AddError(Path + TEXT(".Tests"), FString::Printf(TEXT("expected an array of tests, got %s"), Tests->DescribeType()));
				}
				else
				{
					for (int32 TestIndex = 0; TestIndex < Tests->Num(); ++TestIndex)
					{
						const FString TestPath = FString::Printf(TEXT("%s.Tests[%d]"), *Path, TestIndex);
						if (UEnvQueryTest* Test = BuildNode<UEnvQueryTest>(Context, (*Tests)[TestIndex], TestPath, Option))
						{
							// Counts accepted tests, not written ones, so dropping leaves no gap:
							// if the second of three is dropped, the third gets order 1.
							Test->TestOrder = Option->Tests.Num();
							Option->Tests.Add(Test);
						}
					}
				}
			}
			Query->Options.Add(Option);
		}
		return Query;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/AIModule.EnvQuery");
	}
};

// Registered when the AI module is linked in.
const bool bHandlerRegistered = []()
{
	// Runs during static initialisation; the constant exists to give the lambda a place to run.
	// The name has to match the "Type" of the documents.
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("EnvQuery")), MakeShared<FEnvQueryContentHandler>());
	return true;
}();
}
