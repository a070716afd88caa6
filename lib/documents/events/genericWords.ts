// Words that alone never make a finding: report furniture, imaging terms,
// body regions and positions.
export const GENERIC_WORDS: ReadonlySet<string> = new Set(
  (
    "health record records size report reports note notes history status finding findings result results date time " +
    "page name information data system type image images series section phase contrast technique comparison indication " +
    "impression conclusion summary review follow patient clinical medical treatment|reactive imaging|mild moderate severe " +
    "slight marked minimal significant normal abnormal elevated decreased increased low high positive negative stable " +
    "unchanged chronic acute stage grade level score diffusion flow void flair stir dwi adc perfusion gadolinium gad " +
    "sequence sequences axial sagittal coronal hyperintense hypointense isointense enhancement enhancing t1 t2 t1w t2w " +
    "fov tr te mri ct pet spect ultrasound doppler fluoroscopy tomography limb limbs arm arms leg legs hand hands foot " +
    "feet head neck chest back abdomen pelvis spine globe globes orbit orbits muscle muscles bone bones joint joints " +
    "tissue tissues organ organs vessel vessels nerve nerves artery arteries vein veins lifting walking standing sitting " +
    "running bending reaching climbing gripping intra extra para supra infra sub super pre post anterior posterior " +
    "medial lateral proximal distal superior inferior central peripheral"
  )
    .split("|")
    .flatMap((part, index) => (index === 1 ? [part] : part.trim().split(/\s+/))),
);
