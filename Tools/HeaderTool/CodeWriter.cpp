#include "CodeWriter.h"

#include <cctype>
#include <sstream>

namespace CodeWriterPrivate
{
// The other half of an interface pair (UFoo <-> IFoo): Name with its prefix letter replaced. Built by
// appending, as GCC's -O3 misreads `"U" + Name.substr(1)` as an overlapping copy.
std::string PairedTypeName(char Prefix, const std::string& Name)
{
	std::string Paired(1, Prefix);
	Paired.append(Name, 1);
	return Paired;
}

std::string Sanitize(const std::string& Text)
{
	std::string Out;
	for (char C : Text)
	{
		Out += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
	}
	return Out;
}

bool IsRpc(const FFunctionDecl& Function)
{
	const FAnnotation& A = Function.Annotation;
	return A.Has("Server") || A.Has("Client") || A.Has("NetMulticast");
}

// Events and RPCs get a generated body that dispatches through the function's UFunction.
bool IsDispatched(const FFunctionDecl& Function)
{
	return Function.IsEvent() || IsRpc(Function);
}

// Joins lines into one macro definition with line continuations.
std::string MacroBody(const std::vector<std::string>& Lines)
{
	std::string Out;
	for (size_t I = 0; I < Lines.size(); ++I)
	{
		Out += Lines[I];
		Out += I + 1 < Lines.size() ? " \\\n" : "\n";
	}
	return Out;
}
}

FCodeWriter::FCodeWriter(const FHeaderInfo& InInfo, const std::string& InModule)
	: Info(InInfo)
	, Module(InModule)
{
	FileId = "CSGEN_" + CodeWriterPrivate::Sanitize(Module) + "_" + CodeWriterPrivate::Sanitize(Info.Base) + "_h";
}

std::string FCodeWriter::Quote(const std::string& Text)
{
	std::string Out = "\"";
	for (char C : Text)
	{
		switch (C)
		{
		case '"': Out += "\\\""; break;
		case '\\': Out += "\\\\"; break;
		case '\n': Out += "\\n"; break;
		case '\t': Out += "\\t"; break;
		default: Out += C; break;
		}
	}
	return Out + "\"";
}

std::string FCodeWriter::MetaList(const std::vector<FMetaPair>& Meta)
{
	std::string Out = "{";
	for (size_t I = 0; I < Meta.size(); ++I)
	{
		Out += (I ? ", {" : "{") + Quote(Meta[I].Key) + ", " + Quote(Meta[I].Value) + "}";
	}
	return Out + "}";
}

std::string FCodeWriter::ParamList(const FFunctionDecl& Function, bool bNames)
{
	std::string Out;
	for (size_t I = 0; I < Function.Params.size(); ++I)
	{
		Out += (I ? ", " : "") + Function.Params[I].Type + (bNames ? " " + Function.Params[I].Name : "");
	}
	return Out;
}

std::string FCodeWriter::ArgList(const FFunctionDecl& Function)
{
	std::string Out;
	for (const FParamDecl& Param : Function.Params)
	{
		Out += ", " + Param.Name;
	}
	return Out;
}

bool FCodeWriter::NeedsImplementation(const FFunctionDecl& Function)
{
	return Function.IsNativeEvent() || CodeWriterPrivate::IsRpc(Function);
}

bool FCodeWriter::HasValidation(const FFunctionDecl& Function)
{
	return CodeWriterPrivate::IsRpc(Function) && Function.Annotation.Has("WithValidation");
}

bool FCodeWriter::IsInterfaceBase(const std::string& Base)
{
	return Base.size() > 1 && Base[0] == 'I' && std::isupper(static_cast<unsigned char>(Base[1])) &&
		Base.find_first_of("<:") == std::string::npos;
}

std::string FCodeWriter::BodyMacroName(const FTypeDecl& Type) const
{
	return FileId + "_" + std::to_string(Type.BodyLine) + "_GENERATED_BODY" + (Type.bLegacyBody ? "_LEGACY" : "");
}

std::string FCodeWriter::ClassFlags(const FTypeDecl& Type)
{
	std::string Flags;
	auto Add = [&Flags](const char* Flag)
	{
		Flags += Flags.empty() ? Flag : std::string(" | ") + Flag;
	};
	const FAnnotation& A = Type.Annotation;
	static const std::pair<const char*, const char*> Map[] = {
		{"Abstract", "CLASS_Abstract"}, {"Config", "CLASS_Config"}, {"DefaultConfig", "CLASS_DefaultConfig"},
		{"GlobalUserConfig", "CLASS_GlobalUserConfig"}, {"ProjectUserConfig", "CLASS_ProjectUserConfig"},
		{"PerObjectConfig", "CLASS_PerObjectConfig"}, {"Transient", "CLASS_Transient"}, {"Deprecated", "CLASS_Deprecated"},
		{"NotPlaceable", "CLASS_NotPlaceable"}, {"Const", "CLASS_Const"}, {"EditInlineNew", "CLASS_EditInlineNew"},
		{"MinimalAPI", "CLASS_MinimalAPI"}, {"CollapseCategories", "CLASS_CollapseCategories"}, {"HideDropdown", "CLASS_HideDropDown"},
		{"DefaultToInstanced", "CLASS_DefaultToInstanced"}, {"ConfigDoNotCheckDefaults", "CLASS_ConfigDoNotCheckDefaults"}};
	for (const auto& [Key, Flag] : Map)
	{
		if (A.Has(Key))
		{
			Add(Flag);
		}
	}
	if (Type.Kind == ETypeKind::Interface)
	{
		Add("CLASS_Interface");
		Add("CLASS_Abstract");
	}
	return Flags.empty() ? "CLASS_None" : Flags;
}

std::string FCodeWriter::PropertyFlags(const FPropertyDecl& Property, std::vector<FMetaPair>& OutMeta)
{
	std::string Flags;
	auto Add = [&Flags](const char* Flag)
	{
		Flags += Flags.empty() ? Flag : std::string(" | ") + Flag;
	};
	static const std::pair<const char*, const char*> Map[] = {
		{"EditAnywhere", "CPF_Edit"},
		{"EditDefaultsOnly", "CPF_Edit | CPF_DisableEditOnInstance"},
		{"EditInstanceOnly", "CPF_Edit | CPF_DisableEditOnTemplate"},
		{"VisibleAnywhere", "CPF_Edit | CPF_EditConst"},
		{"VisibleDefaultsOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance"},
		{"VisibleInstanceOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate"},
		{"BlueprintReadWrite", "CPF_BlueprintVisible"},
		{"BlueprintReadOnly", "CPF_BlueprintVisible | CPF_BlueprintReadOnly"},
		{"Config", "CPF_Config"},
		{"GlobalConfig", "CPF_GlobalConfig | CPF_Config"},
		{"SaveGame", "CPF_SaveGame"},
		{"Transient", "CPF_Transient"},
		{"DuplicateTransient", "CPF_DuplicateTransient"},
		{"NonPIEDuplicateTransient", "CPF_NonPIEDuplicateTransient"},
		{"TextExportTransient", "CPF_TextExportTransient"},
		{"Instanced", "CPF_InstancedReference | CPF_ExportObject"},
		{"Export", "CPF_ExportObject"},
		{"NoClear", "CPF_NoClear"},
		{"EditFixedSize", "CPF_EditFixedSize"},
		{"BlueprintAssignable", "CPF_BlueprintAssignable"},
		{"BlueprintCallable", "CPF_BlueprintCallable"},
		{"BlueprintAuthorityOnly", "CPF_BlueprintAuthorityOnly"},
		{"Replicated", "CPF_Net"},
		{"NotReplicated", "CPF_RepSkip"},
		{"Interp", "CPF_Edit | CPF_BlueprintVisible | CPF_Interp"},
		{"NonTransactional", "CPF_NonTransactional"},
		{"AssetRegistrySearchable", "CPF_AssetRegistrySearchable"},
		{"SimpleDisplay", "CPF_SimpleDisplay"},
		{"AdvancedDisplay", "CPF_AdvancedDisplay"},
		{"SkipSerialization", "CPF_SkipSerialization"}};
	const FAnnotation& A = Property.Annotation;
	for (const auto& [Key, Flag] : Map)
	{
		if (A.Has(Key))
		{
			Add(Flag);
		}
	}
	if (const FSpecifier* Rep = A.Find("ReplicatedUsing"))
	{
		Add("CPF_Net | CPF_RepNotify");
		OutMeta.push_back({"RepNotifyFunc", Rep->Value});
	}
	static const char* const MetaSpecifiers[] = {"Category", "BlueprintGetter", "BlueprintSetter"};
	for (const char* Key : MetaSpecifiers)
	{
		if (const FSpecifier* Spec = A.Find(Key))
		{
			OutMeta.push_back({Key, Spec->Value});
		}
	}
	return Flags.empty() ? "CPF_None" : Flags;
}

std::string FCodeWriter::FunctionFlags(const FFunctionDecl& Function)
{
	std::string Flags;
	auto Add = [&Flags](const char* Flag)
	{
		Flags += Flags.empty() ? Flag : std::string(" | ") + Flag;
	};
	const FAnnotation& A = Function.Annotation;
	if (!Function.IsImplementableEvent())
	{
		Add("FUNC_Native");
	}
	static const std::pair<const char*, const char*> Map[] = {
		{"BlueprintCallable", "FUNC_BlueprintCallable"},
		{"BlueprintPure", "FUNC_BlueprintCallable | FUNC_BlueprintPure"},
		{"BlueprintImplementableEvent", "FUNC_Event | FUNC_BlueprintEvent"},
		{"BlueprintNativeEvent", "FUNC_Event | FUNC_BlueprintEvent"},
		{"Exec", "FUNC_Exec"},
		{"Server", "FUNC_Net | FUNC_NetServer"},
		{"Client", "FUNC_Net | FUNC_NetClient"},
		{"NetMulticast", "FUNC_Net | FUNC_NetMulticast"},
		{"Reliable", "FUNC_NetReliable"},
		{"WithValidation", "FUNC_NetValidate"},
		{"BlueprintAuthorityOnly", "FUNC_BlueprintAuthorityOnly"},
		{"BlueprintCosmetic", "FUNC_BlueprintCosmetic"}};
	for (const auto& [Key, Flag] : Map)
	{
		if (A.Has(Key))
		{
			Add(Flag);
		}
	}
	if (Function.bStatic)
	{
		Add("FUNC_Static");
	}
	if (Function.bConst)
	{
		Add("FUNC_Const");
	}
	for (const FParamDecl& Param : Function.Params)
	{
		if (!Param.Default.empty())
		{
			Add("FUNC_HasDefaults");
			break;
		}
	}
	return Flags;
}

// Declarations the body macro adds for native events and RPCs the game did not declare itself.
std::vector<std::string> FCodeWriter::ImplementationDeclarations(const FTypeDecl& Type, const FTypeDecl* Declarer)
{
	std::vector<std::string> Out;
	const FTypeDecl& Source = Declarer ? *Declarer : Type;
	for (const FFunctionDecl& Function : Source.Functions)
	{
		std::string Const = Function.bConst ? " const" : "";
		if (NeedsImplementation(Function) && !Source.DeclaresName(Function.Name + "_Implementation"))
		{
			Out.push_back("\tvirtual " + Function.ReturnType + " " + Function.Name + "_Implementation(" + ParamList(Function, true) + ")" + Const + ";");
		}
		if (HasValidation(Function) && !Source.DeclaresName(Function.Name + "_Validate"))
		{
			Out.push_back("\tvirtual bool " + Function.Name + "_Validate(" + ParamList(Function, true) + ")" + Const + ";");
		}
	}
	return Out;
}

std::string FCodeWriter::ClassBody(const FTypeDecl& Type) const
{
	std::vector<std::string> Lines;
	Lines.push_back("#define " + BodyMacroName(Type));
	Lines.push_back("public:");
	Lines.push_back("\tusing Super = " + Type.SuperName + ";");
	Lines.push_back("\tusing ThisClass = " + Type.Name + ";");
	Lines.push_back("\tstatic UClass* StaticClass();");
	Lines.push_back("\tstatic const TCHAR* StaticPackage() { return TEXT(\"/Script/" + Module + "\"); }");
	Lines.push_back("\tfriend struct FCsGen_" + Type.Name + ";");
	bool bImplementsInterface = false;
	for (const std::string& Base : Type.Bases)
	{
		bImplementsInterface = bImplementsInterface || IsInterfaceBase(Base);
	}
	if (bImplementsInterface)
	{
		Lines.push_back("\tvirtual UObject* _getUObject() const override { return const_cast<" + Type.Name + "*>(this); }");
	}
	for (const std::string& Line : ImplementationDeclarations(Type, nullptr))
	{
		Lines.push_back(Line);
	}
	if (Type.bLegacyBody)
	{
		Lines.push_back("\t" + Type.Name + "(const FObjectInitializer& ObjectInitializer);");
		Lines.push_back("public:");
	}
	else
	{
		Lines.push_back("private:");
	}
	return CodeWriterPrivate::MacroBody(Lines);
}

std::string FCodeWriter::StructBody(const FTypeDecl& Type) const
{
	std::vector<std::string> Lines;
	Lines.push_back("#define " + BodyMacroName(Type));
	Lines.push_back("\tfriend struct FCsGen_" + Type.Name + ";");
	Lines.push_back("\tstatic UScriptStruct* StaticStruct();");
	if (!Type.SuperName.empty())
	{
		Lines.push_back("\tusing Super = " + Type.SuperName + ";");
	}
	return CodeWriterPrivate::MacroBody(Lines);
}

std::string FCodeWriter::NativeInterfaceBody(const FTypeDecl& Type) const
{
	const std::string UName = CodeWriterPrivate::PairedTypeName('U', Type.Name);
	std::vector<std::string> Lines;
	Lines.push_back("#define " + BodyMacroName(Type));
	Lines.push_back("public:");
	Lines.push_back("\tusing UClassType = " + UName + ";");
	Lines.push_back("\tusing ThisClass = " + Type.Name + ";");
	Lines.push_back("\tfriend struct FCsGen_" + UName + ";");
	Lines.push_back("\tvirtual UObject* _getUObject() const { return nullptr; }");
	for (const FFunctionDecl& Function : Type.Functions)
	{
		if (Function.IsEvent())
		{
			std::string Params = ParamList(Function, true);
			Lines.push_back("\tstatic " + Function.ReturnType + " Execute_" + Function.Name + "(" + (Function.bConst ? "const UObject* O" : "UObject* O") +
				(Params.empty() ? "" : ", " + Params) + ");");
		}
	}
	for (const std::string& Line : ImplementationDeclarations(Type, nullptr))
	{
		Lines.push_back(Line);
	}
	Lines.push_back(Type.bLegacyBody ? "public:" : "private:");
	return CodeWriterPrivate::MacroBody(Lines);
}

std::string FCodeWriter::WriteGeneratedHeader() const
{
	std::ostringstream Out;
	Out << "// Generated by CsHeaderTool from " << Info.Base << ".h; do not edit.\n";
	if (Info.Types.empty() && Info.Enums.empty())
	{
		Out << "#pragma once\n";
		return Out.str();
	}
	Out << "#include \"UObject/ObjectMacros.h\"\n\n";
	Out << "#ifdef CURRENT_FILE_ID\n#undef CURRENT_FILE_ID\n#endif\n";
	Out << "#define CURRENT_FILE_ID " << FileId << "\n\n";
	for (const FTypeDecl& Type : Info.Types)
	{
		switch (Type.Kind)
		{
		case ETypeKind::Class:
		case ETypeKind::Interface:
			Out << "class UClass;\nclass FObjectInitializer;\n";
			Out << ClassBody(Type) << "\n";
			break;
		case ETypeKind::Struct:
			Out << "class UScriptStruct;\n";
			Out << StructBody(Type) << "\n";
			break;
		case ETypeKind::NativeInterface:
			Out << "class UObject;\n";
			Out << NativeInterfaceBody(Type) << "\n";
			break;
		}
	}
	return Out.str();
}

std::string FCodeWriter::PropertyRegistration(const FTypeDecl& Type, const FPropertyDecl& Property) const
{
	std::vector<FMetaPair> Meta;
	std::string Flags = PropertyFlags(Property, Meta);
	Meta.insert(Meta.end(), Property.Annotation.Meta.begin(), Property.Annotation.Meta.end());
	std::string Target = Type.Kind == ETypeKind::Struct ? "Struct" : "Class";
	if (Property.bBitField)
	{
		// Bit-fields have no address: the property reaches them through a getter and a setter.
		return "\t\tCsGen::AddBitFieldBool(" + Target + ", " + Quote(Property.Name) + ", sizeof(" + Type.Name + "), " +
			"[](const void* Container) -> bool { return static_cast<const " + Type.Name + "*>(Container)->" + Property.Name + "; }, " +
			"[](void* Container, bool bValue) { static_cast<" + Type.Name + "*>(Container)->" + Property.Name + " = bValue; }, " +
			Flags + ", " + MetaList(Meta) + ");\n";
	}
	return "\t\tCsGen::AddProperty(" + Target + ", " + Quote(Property.Name) + ", &" + Type.Name + "::" + Property.Name + ", " + Flags + ", " + MetaList(Meta) + ");\n";
}

std::string FCodeWriter::FunctionRegistration(const FTypeDecl& Type, const FFunctionDecl& Function) const
{
	std::vector<FMetaPair> Meta = Function.Annotation.Meta;
	if (const FSpecifier* Category = Function.Annotation.Find("Category"))
	{
		Meta.push_back({"Category", Category->Value});
	}
	std::string Names = "{";
	for (size_t I = 0; I < Function.Params.size(); ++I)
	{
		Names += (I ? ", " : "") + Quote(Function.Params[I].Name);
		if (!Function.Params[I].Default.empty())
		{
			Meta.push_back({"CPP_Default_" + Function.Params[I].Name, Function.Params[I].Default});
		}
	}
	Names += "}";
	std::string Args = "(Class, " + Quote(Function.Name) + ", " + FunctionFlags(Function) + ", " + Names + ", " + MetaList(Meta) + ");\n";
	if (Function.IsImplementableEvent())
	{
		return "\t\tCsGen::AddFunctionSignature<" + FunctionPointer(Type, Function, Function.Name) + ">" + Args;
	}
	if (NeedsImplementation(Function))
	{
		return "\t\tCsGen::AddFunction<" + FunctionPointer(Type, Function, Function.Name + "_Implementation") + ">" + Args;
	}
	return "\t\tCsGen::AddFunction<" + FunctionPointer(Type, Function, Function.Name) + ">" + Args;
}

// The member's address cast to its declared signature, so a reflected function may share its
// name with other overloads (a typed template getter beside it, for instance).
std::string FCodeWriter::FunctionPointer(const FTypeDecl& Type, const FFunctionDecl& Function, const std::string& MemberName) const
{
	std::string ParamTypes;
	for (size_t I = 0; I < Function.Params.size(); ++I)
	{
		ParamTypes += (I ? ", " : "") + Function.Params[I].Type;
	}
	std::string Signature = Function.bStatic
		? Function.ReturnType + " (*)(" + ParamTypes + ")"
		: Function.ReturnType + " (" + Type.Name + "::*)(" + ParamTypes + ")" + (Function.bConst ? " const" : "");
	return "static_cast<" + Signature + ">(&" + Type.Name + "::" + MemberName + ")";
}

std::string FCodeWriter::EventDefinition(const FTypeDecl& Type, const FFunctionDecl& Function) const
{
	std::string Const = Function.bConst ? " const" : "";
	std::string Out = Function.ReturnType + " " + Type.Name + "::" + Function.Name + "(" + ParamList(Function, true) + ")" + Const + "\n{\n";
	if (HasValidation(Function))
	{
		std::string Args = ArgList(Function);
		Out += "\tif (!" + Function.Name + "_Validate(" + (Args.empty() ? "" : Args.substr(2)) + "))\n\t{\n\t\treturn CsGen::TDefaultReturn<" + Function.ReturnType + ">::Get();\n\t}\n";
	}
	if (Type.Kind == ETypeKind::NativeInterface)
	{
		std::string Args = ArgList(Function);
		Out += "\treturn Execute_" + Function.Name + "(_getUObject()" + Args + ");\n}\n";
	}
	else
	{
		Out += "\treturn CsGen::CallEvent<&" + Type.Name + "::" + Function.Name + ">(this, " + Quote(Function.Name) + ArgList(Function) + ");\n}\n";
	}
	return Out;
}

std::string FCodeWriter::ClassSource(const FTypeDecl& Type) const
{
	std::ostringstream Out;
	const FTypeDecl* Native = Type.Kind == ETypeKind::Interface ? Info.FindType(CodeWriterPrivate::PairedTypeName('I', Type.Name)) : nullptr;
	Out << "// " << Type.Name << "\n";
	Out << "struct FCsGen_" << Type.Name << "\n{\n";
	Out << "\tstatic inline CsGen::FClassSlot Slot;\n\n";
	Out << "\ttemplate<typename T>\n\tstatic void Construct(const FObjectInitializer& Initializer)\n\t{\n";
	Out << "\t\tif constexpr (std::is_abstract_v<T>)\n\t\t{\n\t\t\tCsGen::ConstructAbstract(Initializer);\n\t\t}\n";
	Out << "\t\telse if constexpr (requires { T(Initializer); })\n\t\t{\n\t\t\t::new (CsGen::ObjectMemory(Initializer)) T(Initializer);\n\t\t}\n";
	Out << "\t\telse\n\t\t{\n\t\t\t::new (CsGen::ObjectMemory(Initializer)) T();\n\t\t}\n\t}\n\n";
	Out << "\tstatic void Build(UClass* Class)\n\t{\n";
	const FSpecifier* Config = Type.Annotation.Find("Config");
	Out << "\t\tCsGen::SetClassInfo(Class, " << ClassFlags(Type) << ", " << Quote(Config ? Config->Value : "") << ", " << MetaList(Type.Annotation.Meta) << ");\n";
	if (const FSpecifier* Within = Type.Annotation.Find("Within"))
	{
		Out << "\t\tCsGen::SetClassWithin(Class, " << Quote(Within->Value) << ");\n";
	}
	for (const FTypeDecl* Source : {&Type, Native})
	{
		if (!Source)
		{
			continue;
		}
		for (const FPropertyDecl& Property : Source->Properties)
		{
			Out << PropertyRegistration(*Source, Property);
		}
		for (const FFunctionDecl& Function : Source->Functions)
		{
			Out << FunctionRegistration(*Source, Function);
		}
	}
	for (const std::string& Base : Type.Bases)
	{
		if (IsInterfaceBase(Base))
		{
			Out << "\t\tCsGen::AddImplementedInterface<" << Type.Name << ", " << Base << ">(Class);\n";
		}
	}
	Out << "\t}\n};\n\n";
	Out << "UClass* " << Type.Name << "::StaticClass()\n{\n";
	Out << "\treturn CsGen::GetNativeClass<" << Type.Name << ", " << Type.SuperName << ">(FCsGen_" << Type.Name << "::Slot, " << Quote(Type.Name) << ", "
		<< Quote(Module) << ", &FCsGen_" << Type.Name << "::Construct<" << Type.Name << ">, &FCsGen_" << Type.Name << "::Build);\n}\n\n";
	if (Type.Kind == ETypeKind::Interface && Type.bLegacyBody && !Type.bUserConstructor)
	{
		// GENERATED_UINTERFACE_BODY() declares the constructor; the U-side of an interface has nothing to add.
		Out << Type.Name << "::" << Type.Name << "(const FObjectInitializer& ObjectInitializer)\n\t: Super(ObjectInitializer)\n{\n}\n\n";
	}
	Out << "static CsGen::FDeferredClassRegistration CsGen_Registration_" << Type.Name << "(" << Quote(Type.Name) << ", &" << Type.Name << "::StaticClass);\n\n";
	for (const FFunctionDecl& Function : Type.Functions)
	{
		if (CodeWriterPrivate::IsDispatched(Function))
		{
			Out << EventDefinition(Type, Function) << "\n";
		}
	}
	return Out.str();
}

std::string FCodeWriter::NativeInterfaceSource(const FTypeDecl& Type) const
{
	std::ostringstream Out;
	const std::string UName = CodeWriterPrivate::PairedTypeName('U', Type.Name);
	Out << "// " << Type.Name << "\n";
	for (const FFunctionDecl& Function : Type.Functions)
	{
		std::string Const = Function.bConst ? " const" : "";
		if (Function.IsEvent())
		{
			std::string Params = ParamList(Function, true);
			Out << Function.ReturnType << " " << Type.Name << "::Execute_" << Function.Name << "(" << (Function.bConst ? "const UObject* O" : "UObject* O")
				<< (Params.empty() ? "" : ", " + Params) << ")\n{\n";
			Out << "\treturn CsGen::CallInterfaceEvent<&" << Type.Name << "::" << Function.Name << ">(O, " << Quote(Function.Name) << ArgList(Function) << ");\n}\n\n";
			Out << EventDefinition(Type, Function) << "\n";
		}
		if (NeedsImplementation(Function) && !Type.DeclaresName(Function.Name + "_Implementation"))
		{
			// The interface's own default: nothing happens, the return value is its default.
			Out << Function.ReturnType << " " << Type.Name << "::" << Function.Name << "_Implementation(" << ParamList(Function, false) << ")" << Const << "\n{\n";
			Out << "\treturn CsGen::TDefaultReturn<" << Function.ReturnType << ">::Get();\n}\n\n";
		}
	}
	(void)UName;
	return Out.str();
}

std::string FCodeWriter::StructSource(const FTypeDecl& Type) const
{
	std::ostringstream Out;
	Out << "// " << Type.Name << "\n";
	Out << "struct FCsGen_" << Type.Name << "\n{\n";
	Out << "\tstatic inline CsGen::FStructSlot Slot;\n\n";
	Out << "\tstatic void Build(UScriptStruct* Struct)\n\t{\n";
	Out << "\t\tCsGen::SetStructInfo(Struct, " << MetaList(Type.Annotation.Meta) << ");\n";
	for (const FPropertyDecl& Property : Type.Properties)
	{
		Out << PropertyRegistration(Type, Property);
	}
	Out << "\t}\n};\n\n";
	Out << "UScriptStruct* " << Type.Name << "::StaticStruct()\n{\n";
	Out << "\treturn CsGen::GetNativeStruct<" << Type.Name << ", " << (Type.SuperName.empty() ? "void" : Type.SuperName) << ">(FCsGen_" << Type.Name << "::Slot, "
		<< Quote(Type.Name) << ", " << Quote(Module) << ", &FCsGen_" << Type.Name << "::Build);\n}\n\n";
	Out << "static CsGen::FDeferredStructRegistration CsGen_Registration_" << Type.Name << "(" << Quote(Type.Name) << ", &" << Type.Name << "::StaticStruct);\n\n";
	return Out.str();
}

std::string FCodeWriter::EnumSource(const FEnumDecl& Enum) const
{
	std::ostringstream Out;
	std::string Scope = Enum.Form == EEnumForm::Plain ? "" : Enum.Name + "::";
	const char* Form = Enum.Form == EEnumForm::EnumClass ? "UEnum::ECppForm::EnumClass" : (Enum.Form == EEnumForm::Namespaced ? "UEnum::ECppForm::Namespaced" : "UEnum::ECppForm::Regular");
	Out << "// " << Enum.Name << "\n";
	Out << "static UEnum* CsGen_ConstructEnum_" << Enum.Name << "()\n{\n";
	Out << "\treturn CsGen::ConstructEnum<" << Enum.CppType() << ">(" << Quote(Enum.Name) << ", " << Quote(Module) << ", " << Form << ", {\n";
	for (const FEnumEntry& Entry : Enum.Entries)
	{
		Out << "\t\t{" << Quote(Scope + Entry.Name) << ", static_cast<int64>(" << Scope << Entry.Name << "), " << MetaList(Entry.Meta) << "},\n";
	}
	Out << "\t}, " << MetaList(Enum.Annotation.Meta) << ");\n}\n\n";
	Out << "static CsGen::FDeferredEnumRegistration CsGen_Registration_" << Enum.Name << "(" << Quote(Enum.Name) << ", CsGen::TypeIdOf<" << Enum.CppType() << ">(), &CsGen_ConstructEnum_" << Enum.Name << ");\n\n";
	return Out.str();
}

std::string FCodeWriter::WriteGeneratedSource() const
{
	std::ostringstream Out;
	Out << "// Generated by CsHeaderTool from " << Info.Base << ".h; do not edit.\n";
	if (Info.Types.empty() && Info.Enums.empty())
	{
		return Out.str();
	}
	Out << "#include \"" << Info.IncludePath << "\"\n";
	Out << "#include \"UObject/GeneratedCodeHelpers.h\"\n\n";
	for (const FEnumDecl& Enum : Info.Enums)
	{
		Out << EnumSource(Enum);
	}
	for (const FTypeDecl& Type : Info.Types)
	{
		switch (Type.Kind)
		{
		case ETypeKind::Struct:
			Out << StructSource(Type);
			break;
		case ETypeKind::Class:
		case ETypeKind::Interface:
			Out << ClassSource(Type);
			break;
		case ETypeKind::NativeInterface:
			Out << NativeInterfaceSource(Type);
			break;
		}
	}
	return Out.str();
}
