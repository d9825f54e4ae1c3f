// Blends an environment reflection into the base colour, weighted by the mask
// texture's red channel and the reflection power.
void SGX_ApplyReflectionMap(in sampler2D maskSampler, in vec2 maskTexCoord,
                            in samplerCube reflectionSampler, in vec3 reflectionTexCoord,
                            in vec3 baseColor, in float reflectionPower, out vec3 outColor)
{
    float mask = texture2D(maskSampler, maskTexCoord).r;
    vec3 reflection = textureCube(reflectionSampler, reflectionTexCoord).rgb;
    outColor = mix(baseColor, reflection, clamp(mask * reflectionPower, 0.0, 1.0));
}

void SGX_ApplyReflectionMap(in sampler2D maskSampler, in vec2 maskTexCoord,
                            in sampler2D reflectionSampler, in vec2 reflectionTexCoord,
                            in vec3 baseColor, in float reflectionPower, out vec3 outColor)
{
    float mask = texture2D(maskSampler, maskTexCoord).r;
    vec3 reflection = texture2D(reflectionSampler, reflectionTexCoord).rgb;
    outColor = mix(baseColor, reflection, clamp(mask * reflectionPower, 0.0, 1.0));
}
